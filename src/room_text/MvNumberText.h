// The number texts of the variables of the pattern language.
#pragma once

#include <cstdint>
#include <string>

// The decimal integer; an unsigned 32-bit value prints as itself, never as a negative.
std::string IntToText(std::int64_t value);
// The value with exactly that many decimals, zeros kept ("7.00"), through the module's
// one fixed-decimal formatting; "0" for a text longer than 50 characters.
std::string DoubleToText(double value, int decimals);
