/*
 * Wraps the host's input calls so that a cancelled or empty answer becomes a neutral value or the
 * default instead of a status. The exception is the text prompt, whose false tells a cancel from
 * an empty answer. A null prompt is shown as an empty text.
 */
#include "host/MvAcPrompts.h"

#include <cmath>

#include "arx/AcEdInput.h"
#include "util/MvUtil.h"

namespace {

// Characters without the terminator, hence the + 1 for the buffer and the call.
constexpr size_t kMaxStringAnswer = 256;

}  // namespace

double MvAcGetAngle(const AcGePoint3d& base, const char* prompt) {
  const ads_point from = {base.x, base.y, base.z};
  double angle = 0.0;
  if (acedGetAngle(from, ToWideString(prompt != nullptr ? prompt : "").c_str(), &angle) != RTNORM) return 0.0;
  return angle;
}

double MvAcGetOrient(const char* prompt) {
  const ads_point origin = {0.0, 0.0, 0.0};
  double angle = 0.0;
  if (acedGetOrient(origin, ToWideString(prompt != nullptr ? prompt : "").c_str(), &angle) != RTNORM) return 0.0;
  return angle;
}

namespace {

// A null base asks without a rubber-band line from a base point.
AcGePoint3d AskPoint(const ads_real* base, const char* prompt) {
  ads_point point = {0.0, 0.0, 0.0};
  if (acedGetPoint(base, ToWideString(prompt != nullptr ? prompt : "").c_str(), point) != RTNORM) {
    return AcGePoint3d::kOrigin;
  }
  return AcGePoint3d(point[0], point[1], point[2]);
}

}  // namespace

AcGePoint3d MvAcGetPoint(const char* prompt) { return AskPoint(nullptr, prompt); }

AcGePoint3d MvAcGetPoint(const AcGePoint3d& base, const char* prompt) {
  const ads_point from = {base.x, base.y, base.z};
  return AskPoint(from, prompt);
}

double MvAcGetRealWithDefault(const char* prompt, const double* defaultValue) {
  std::string text = prompt != nullptr ? prompt : "";
  if (defaultValue != nullptr) text += "<" + FormatNumber(std::trunc(*defaultValue), 0) + ">";
  double value = 0.0;
  // A default of 12.7 is shown as 12, yet Enter gives the full 12.7.
  if (acedGetReal(ToWideString(text).c_str(), &value) == RTNORM) return value;
  return defaultValue != nullptr ? *defaultValue : 0.0;
}

bool MvAcGetStringWithDefault(const char* prompt, const std::string& defaultText, std::string& answer) {
  std::string text = prompt != nullptr ? prompt : "";
  if (!defaultText.empty()) text += " <" + defaultText + ">";
  wchar_t typed[kMaxStringAnswer + 1] = {};
  if (acedGetString(0, ToWideString(text).c_str(), typed, kMaxStringAnswer + 1) != RTNORM) return false;
  answer = ToNarrowString(typed);
  // With neither an answer nor a default, answer becomes empty and the result is still true.
  if (answer.empty() && !defaultText.empty()) answer = defaultText;
  return true;
}
