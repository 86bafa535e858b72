#include "PointText.h"

#include <charconv>
#include <vector>

namespace {

bool ParseNumber(const std::string& text, double& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const size_t end = text.find_last_not_of(" \t") + 1;
  const auto [ptr, ec] = std::from_chars(text.data() + first, text.data() + end, value);
  return ec == std::errc() && ptr == text.data() + end;
}

}  // namespace

bool ParsePointText(const std::string& text, AcGePoint3d& point) {
  std::vector<double> values;
  size_t at = 0;
  for (;;) {
    const size_t comma = text.find(',', at);
    double value = 0.0;
    if (values.size() == 3 || !ParseNumber(text.substr(at, comma - at), value)) return false;
    values.push_back(value);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (values.size() < 2) return false;
  point.set(values[0], values[1], values.size() == 3 ? values[2] : 0.0);
  return true;
}
