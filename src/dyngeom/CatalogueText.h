// How the catalogue records read their texts: keys, quantities, directions, step names
// and sound types compare exactly, and flags are texts.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace DynamicGeometry {

// A text handed in by a caller; a null one is the empty text.
inline std::string_view CatalogueText(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// A flag kept as text is set when the text is not empty and its leading integer is
// greater than 0 ("1", "2 pieces"; not "0", "-1" or "yes"). Read as strtol reads it, so a
// number too large for an int still counts as set.
inline bool IsCatalogueFlag(const std::string& text) {
  return !text.empty() && std::strtol(text.c_str(), nullptr, 10) > 0;
}

}  // namespace DynamicGeometry
