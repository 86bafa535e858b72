// The numbering key of a product and the series it is counted in, by key kind: 0 the
// GUID alone, 1 what makes products equal (size, length of a circular straight, custom
// string, flange codes, material and, for a rectangular straight with taps, its GUID),
// 2 and 3 the same after the system name, 4 and any other after system name and system
// class. Kinds 0 and 1 count in one unnamed series, 2 and 3 per system name, the others
// per system name and class.
#pragma once

#include <string>

class MvProduct;

void NumberingKey(int keyKind, MvProduct* product, std::string& key, std::string& series);

// The length of a circular straight in whole millimetres; empty for other products.
std::string CircStraightLengthText(MvProduct* product);
// The product's four flange codes, each after a "-".
std::string FlangeCodeText(MvProduct* product);
// The GUID of a rectangular straight with side taps, which shares no number; else empty.
std::string TapStraightGuid(MvProduct* product);
