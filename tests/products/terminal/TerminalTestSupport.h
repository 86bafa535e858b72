// What the terminal tests share: the record items after the product part and the box
// around a terminal's body.
#pragma once

#include <memory>
#include <string>

#include "acge/AcGePoint3d.h"

class MvProduct;

namespace terminal_test {

// The record of the product as the DWG filer writes it, and the part of it that follows
// the product part (VProduct's record).
std::string DwgRecord(MvProduct& product);
std::string ItemsAfterProductPart(MvProduct& product);
// A new product of the class read from the record bytes.
std::unique_ptr<MvProduct> ReadDwgRecord(const char* className, const std::string& bytes);

// The box around the vertices of the body the body entry builds for the product; false
// when it builds none.
bool BodyBox(MvProduct& product, AcGePoint3d& minimum, AcGePoint3d& maximum);

}  // namespace terminal_test
