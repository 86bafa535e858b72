// Numbers to text and back as the XML filers write and read them: the stream's default
// format (general format, six significant digits: 0.1 gives "0.1", 1234567 gives
// "1.23457e+06"; integers in decimal), always with '.' whatever the locale.
#pragma once

#include <string>

// The output becomes the prefix (when given) followed by the number.
template <class T>
void ToText(T value, std::string& text, const char* prefix = nullptr);

// Reads a number from the start of the text (leading whitespace skipped, reading stops
// at the first character that does not belong to it). The value is left untouched when
// the text holds no number or one that does not fit.
template <class T>
void FromText(const std::string& text, T& value);

// The same inside a longer text: reads one number from [first, last) after white space
// and gives the position after it; null, value untouched, when there is none.
template <class T>
const char* ReadNumberText(const char* first, const char* last, T& value);
// The first position of [first, last) that is not white space as streams skip it.
const char* SkipStreamSpace(const char* first, const char* last);

extern template void ToText<int>(int, std::string&, const char*);
extern template void ToText<unsigned>(unsigned, std::string&, const char*);
extern template void ToText<double>(double, std::string&, const char*);
extern template void FromText<unsigned>(const std::string&, unsigned&);
extern template void FromText<double>(const std::string&, double&);
extern template const char* ReadNumberText<double>(const char*, const char*, double&);
