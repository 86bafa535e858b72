// The dimension name of the circular products that name themselves by a diameter and a
// length (flexible ducts, wall ducts): the catalogue key is emptied, then the product's
// code-pattern name is taken when it gives a text, else the product code, a blank, the
// diameter, a blank and the length, both written with no decimals by format.
#pragma once

#include <cstdint>
#include <string>

class VProduct;

using MvNumberFormat = std::string (*)(double value, std::int32_t decimals);

std::string GetCircLengthName(VProduct& product, double diameter, double length, MvNumberFormat format);
