// Numbers in the texts the comfort program hands back: a decimal number in the C locale,
// with blanks allowed around it and nothing else; "n/a", "12 m" or an empty text read
// as no number, so that a value the program could not give never overwrites one.
#pragma once

#include <string>

// False, value untouched, when the whole text is not one finite number.
bool ReadExchangeNumber(const std::string& text, double& value);
