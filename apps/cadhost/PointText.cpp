#include "PointText.h"

#include <vector>

#include "arx/AcEdTypedNumber.h"

bool ParseNumberText(const std::string& text, double& value) {
  return aced_detail::ReadTypedNumber(text, value) == aced_detail::TypedNumber::kNumber;
}

bool ParsePointText(const std::string& text, AcGePoint3d& point) {
  std::vector<double> values;
  size_t at = 0;
  for (;;) {
    const size_t comma = text.find(',', at);
    double value = 0.0;
    if (values.size() == 3 || !ParseNumberText(text.substr(at, comma - at), value)) return false;
    values.push_back(value);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (values.size() < 2) return false;
  point.set(values[0], values[1], values.size() == 3 ? values[2] : 0.0);
  return true;
}

bool ParseDirectionText(const std::string& text, AcGeVector3d& direction) {
  AcGePoint3d typed;
  if (text.find(',') == text.rfind(',') || !ParsePointText(text, typed) || typed.asVector().isZeroLength()) {
    return false;
  }
  direction = typed.asVector();
  return true;
}
