/*
 * Converts small catalogue values between numbers and texts. The control settings are indices into
 * one text table shared by both directions, so reordering the table changes what each number
 * means. FormatSum has its format checked before snprintf sees it.
 */
#include "dyngeom/CatalogueConversions.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "dyngeom/CatalogueText.h"

namespace DynamicGeometry {

namespace {

constexpr const char* kControlSettingTexts[] = {"Undefined", "Electronic", "Transformer", "None"};
constexpr int kControlSettingCount = 4;

// True when the format holds exactly one conversion, and that one prints an int.
bool IsSingleIntegerFormat(const char* format) {
  int conversions = 0;
  for (const char* c = format; *c != '\0'; ++c) {
    // "%03d pcs" skips the flag 0 and the width 3, reaches d and counts one; "%.2f" is refused at
    // the point.
    if (*c != '%') continue;
    ++c;
    if (*c == '%') continue;
    while (*c != '\0' && std::strchr("-+ 0", *c) != nullptr) ++c;
    while (*c >= '0' && *c <= '9') ++c;
    // A text that ends after '%' is refused here on its terminator, so the loop does not step past
    // the end.
    if (*c != 'd' && *c != 'i') return false;
    ++conversions;
  }
  return conversions == 1;
}

}  // namespace

bool ControlSettingToText(int setting, std::string& text) {
  if (setting < 0 || setting >= kControlSettingCount) return false;
  text = kControlSettingTexts[setting];
  return true;
}

bool ControlSettingFromText(const char* text, int& setting) {
  const std::string_view wanted = CatalogueText(text);
  for (int candidate = 0; candidate < kControlSettingCount; ++candidate) {
    if (wanted == kControlSettingTexts[candidate]) {
      setting = candidate;
      return true;
    }
  }
  // 5 lies outside the table, so ControlSettingToText refuses it.
  setting = 5;
  return false;
}

int InvertControlSetting(int setting) {
  return setting >= 0 && setting < kControlSettingCount ? kControlSettingCount - 1 - setting : 8;
}

double GetLwValue(const std::map<std::string, double>& values, int band) {
  const auto found = values.find("Lw" + std::to_string(band));
  return found != values.end() ? found->second : 0.0;
}

std::string FormatSum(const char* format, int a, int b) {
  if (format == nullptr || !IsSingleIntegerFormat(format)) return {};
  // A sum beyond the int range wraps around instead of overflowing.
  const int sum = static_cast<int>(static_cast<std::int64_t>(a) + b);
  char text[128];
  const int length = std::snprintf(text, sizeof text, format, sum);
  // A negative length means that snprintf failed; one above 127 only means that the text was cut.
  return length < 0 ? std::string() : std::string(text);
}

}  // namespace DynamicGeometry
