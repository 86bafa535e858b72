#include "room_text/MvNumberText.h"

#include "util/MvUtil.h"

namespace {
// Longer texts (values far beyond any size of a drawing) become "0".
constexpr std::size_t kMaxNumberText = 50;
}  // namespace

std::string IntToText(std::int64_t value) { return std::to_string(value); }

std::string DoubleToText(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  return text.size() > kMaxNumberText ? std::string("0") : text;
}
