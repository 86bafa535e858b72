// Reading the numbers written in product-code patterns and in bracketed expressions.
#pragma once

#include <string_view>

// The number at the start of the text as the C library's strtod reads it in the C locale,
// whatever the process's locale: leading white space skipped, then the longest prefix
// that forms a number ("1e-3x" gives 0.001, "1e" gives 1); 0 when there is none.
double ReadPatternNumber(std::string_view text);
