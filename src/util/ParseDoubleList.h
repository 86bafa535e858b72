// Lists of real numbers in data texts: "1; 2.5 ;3".
#pragma once

#include <vector>

// Reads real numbers separated by ";" (blanks around them skipped) from the start of
// the zero-terminated text and appends each to `values` in order; the vector is not
// emptied first. Reading stops at the first character that does not continue the list,
// and what was read before stays appended. A null text adds nothing.
void ParseDoubleList(const char* text, std::vector<double>& values);
