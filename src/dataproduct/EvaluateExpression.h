// The expression calculator: texts such as "Width/2+10" or "0,0,Height" turned into
// texts of plain numbers, with the variables of one product.
#pragma once

#include <string>

#include "dataproduct/mv_less_case_cmp.h"

// Parses text as comma-separated items of arithmetic (+ - * /, unary minus and plus,
// parentheses, numbers and variable names; no functions, no powers), evaluates every
// item with the variables whose texts are numbers, and appends the items to result,
// joined by ",", each as printf's "%.15g" writes it whatever the locale. An item that is
// a bare variable whose text is no number is its text, unchanged; an item that cannot be
// evaluated otherwise (an unknown name, division by exactly 0) is "0".
//
// True when the text was accepted: the whole text matched, or everything up to a
// newline, which ends the expression. Leading blanks are skipped, a trailing blank is
// not. False leaves result unchanged.
//
// Nothing is kept between calls. Main thread only: the parser keeps static helpers.
bool EvaluateExpression(const std::string& text, const MvVariableTexts& texts, std::string& result);
