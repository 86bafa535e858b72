#include "room_text/MvVariableManager.h"

#include <array>

bool MvVariableManager::TranslateDisplay(std::string& text, int value) {
  static constexpr std::array<const char*, 13> kWords = {
      "CENTERLINE", "PLANE",  "SECTION", "ELEVATION",  "SOLID",    "TEXT",   "TEXTLINE",
      "HIDDEN",     "LINING", "INSULATION", "DETAILS", "JUNCTION", "SHADING"};
  if (value < 0 || value >= static_cast<int>(kWords.size())) return false;
  text = kWords[value];
  return true;
}
