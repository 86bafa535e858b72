// Dimension names: the article text that names a catalogue product at its current size.
// The name of a catalogue product comes from the product-code pattern its class holds
// for the product's name, evaluated with the product's named parameters; product classes
// that compose their names themselves use the small helpers below.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "product/MvJointSizeMap.h"

class MvProduct;

// The dimension name of a catalogue product: the pattern of its class for its product
// name (model) evaluated with its named parameters; the stored product size name when
// there is no such pattern, the pattern is empty, the evaluation fails or throws, or it
// gives no text. The product is not changed.
std::string GetPatternDimensionName(MvProduct& product);

// " " in the "SE" and "HU" installations, "-" in every other.
const char* GetDimensionNameSeparator();

// The value with exactly that many decimals (1250 with 1 decimal gives "1250.0"); "0"
// for a text that reads "-0" or is longer than 50 characters.
std::string FormatDimensionNumber(double value, int decimals);

// Appends the separator and the flange kind of the product's joint at that index: the
// flange-type text of a flat-oval joint, or the flange-type name of a flanged
// rectangular joint followed by "-LOOSE" when its flange is loose. Any other joint, a
// missing joint or a null product leaves the name as it is.
void AppendFlangeToDimensionName(std::string& name, MvProduct* product, int jointIndex);

// Enters joint index → (first name, second name); an entry already held for the index
// stays.
void AddJointSize(MvJointSizeMap& map, int jointIndex, const std::string& first, const std::string& second);
void AddJointSize(MvJointSizeMap& map, int jointIndex, const std::string& name);

// The text from the first character of the word of that index (words are separated by
// single blanks, the first word has index 0) to the end; empty when there is no such word.
std::string GetTextFromWord(const std::string& text, int wordIndex);

// Sets every coordinate of magnitude below 1e-8 to 0; answers the object.
AcGePoint3d& ZeroTinyCoordinates(AcGePoint3d& point);
AcGeVector3d& ZeroTinyCoordinates(AcGeVector3d& vector);
