// Conversion between plain text and the escaped form kept in element texts and
// attribute values. Both clear the output first and answer true.
#pragma once

#include <string>

namespace ztXML {

// Replaces the five markup characters by their entities and every line break by
// "&#xA;" (carriage return plus line feed counts as one line break).
template <class S>
bool EscapeText(const S& in, S& out);

// Decodes the five predefined entities and numeric references ("&#65;", "&#x41;");
// any other "&" sequence, and a numeric reference without its ";", stays as written.
template <class S>
bool UnescapeText(const S& in, S& out);

extern template bool EscapeText<std::string>(const std::string&, std::string&);
extern template bool UnescapeText<std::string>(const std::string&, std::string&);

}  // namespace ztXML
