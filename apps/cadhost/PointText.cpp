/*
 * Turns typed text into numbers, points and directions, and turns values back into the short form
 * that messages use. The parsers build on each other, direction on point and point on number, so
 * one rule decides what counts as a number. Points and directions are written only after every
 * check has passed.
 */
#include "PointText.h"

#include <vector>

#include "arx/AcEdTypedNumber.h"
#include "arx/AcUtText.h"
#include "util/MvUtil.h"

bool ParseNumberText(const std::string& text, double& value) {
  return aced_detail::ReadTypedNumber(text, value) == aced_detail::TypedNumber::kNumber;
}

bool ParsePointText(const std::string& text, AcGePoint3d& point) {
  std::vector<double> values;
  size_t at = 0;
  for (;;) {
    const size_t comma = text.find(',', at);
    double value = 0.0;
    // The size test refuses a fourth number, as in "1,2,3,4". After the last comma the count is
    // npos - at, which substr cuts at the end of the text.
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
  // Equal first and last positions mean one comma or none, so "1,2" is refused here although
  // ParsePointText would take it with z 0.
  if (text.find(',') == text.rfind(',') || !ParsePointText(text, typed) || typed.asVector().isZeroLength()) {
    return false;
  }
  direction = typed.asVector();
  return true;
}

std::wstring ShownNumber(double value) {
  std::string text = FormatNumber(value, 3);
  // Zeros may go only after a decimal point: "2.500" becomes "2.5" and "3.000" becomes "3." and
  // then "3", but "100" must stay whole.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return acut_detail::Utf8ToWide(text);
}

std::wstring ShownPoint(const AcGePoint3d& point) {
  return ShownNumber(point.x) + L',' + ShownNumber(point.y) + L',' + ShownNumber(point.z);
}

std::wstring ShownVector(const AcGeVector3d& vector) { return ShownPoint(AcGePoint3d::kOrigin + vector); }
