#include "arx/AcEdInput.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "arx/AcEdOsnap.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcEdTypedNumber.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

struct EditorState {
  AcEdInputSource* source = nullptr;
  int flags = 0;
  std::vector<std::wstring> keywords;
  std::wstring lastKeyword;
  // The reason of the last refused answer when it is more than its kind's refusal (a
  // number of the right kind outside the signs the prompt takes); null otherwise.
  const wchar_t* signRefusal = nullptr;
};

EditorState& State() {
  static EditorState state;
  return state;
}

// Takes the flags and keywords of acedInitGet for the one prompt that uses them.
struct PromptRules {
  int flags;
  std::vector<std::wstring> keywords;
  PromptRules() : flags(State().flags), keywords(std::move(State().keywords)) {
    State().flags = 0;
    State().keywords.clear();
  }
};

bool StartsWithNoCase(const std::wstring& keyword, const std::wstring& typed) {
  if (typed.empty() || typed.size() > keyword.size()) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (std::towupper(keyword[i]) != std::towupper(typed[i])) return false;
  }
  return true;
}

// The keyword the answer names: an exact match first, else the only one it begins.
std::optional<std::wstring> MatchKeyword(const std::vector<std::wstring>& keywords, const std::wstring& typed) {
  std::optional<std::wstring> found;
  for (const auto& k : keywords) {
    if (k.size() == typed.size() && StartsWithNoCase(k, typed)) return k;
  }
  for (const auto& k : keywords) {
    if (StartsWithNoCase(k, typed)) {
      if (found) return std::nullopt;
      found = k;
    }
  }
  return found;
}

// The next answer line after printing the prompt; nothing at the end of input. typedWord,
// when given, says whether the answer is one word of the command's line.
std::optional<std::wstring> Ask(const wchar_t* prompt, bool* typedWord = nullptr) {
  acutPrintf(L"%ls", prompt != nullptr ? prompt : L"");
  AcEdInputSource* source = State().source;
  std::optional<std::string> line = source != nullptr ? source->NextLine(typedWord) : std::nullopt;
  // The host's own cancel, as the command line echoes it, ends the prompt like Esc.
  if (!line || *line == "*Cancel*") {
    acutPrintf(L"*Cancel*\n");
    return std::nullopt;
  }
  std::wstring answer = acut_detail::Utf8ToWide(*line);
  acutPrintf(L"%ls\n", answer.c_str());
  return answer;
}

bool CopyOut(const std::wstring& text, wchar_t* result, size_t bufLen) {
  if (result == nullptr || bufLen == 0 || text.size() >= bufLen) return false;
  std::wmemcpy(result, text.c_str(), text.size() + 1);
  return true;
}

// An answer that names a number no drawing may hold: the prompt ends with RTREJ.
struct Refused {};

// A typed number: false for text that is none; throws Refused, after the message, for a
// number out of range.
bool ParseDouble(const std::wstring& text, double& value) {
  switch (aced_detail::ReadTypedNumber(acut_detail::WideToUtf8(text), value)) {
    case aced_detail::TypedNumber::kNumber:
      return true;
    case aced_detail::TypedNumber::kNone:
      return false;
    case aced_detail::TypedNumber::kOutOfRange:
      break;
  }
  acutPrintf(L"Value out of range: %ls (numbers are finite and within +-1e15).\n", text.c_str());
  throw Refused{};
}

bool ParseInt(const std::wstring& text, int& value) {
  const std::string narrow = acut_detail::WideToUtf8(text);
  const char* first = narrow.data();
  const char* last = first + narrow.size();
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && first != last;
}

// "x,y" or "x,y,z"; z stays 0 for two coordinates.
bool ParsePoint(const std::wstring& text, double xyz[3]) {
  std::vector<std::wstring> parts;
  for (size_t start = 0;;) {
    const size_t comma = text.find(L',', start);
    parts.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!ParseDouble(parts[i], xyz[i])) return false;
  }
  return true;
}

// Shared loop of the typed prompts: parse gives true when the answer is taken.
template <class Parse>
int Prompt(const wchar_t* prompt, const PromptRules& rules, const wchar_t* refusal, Parse parse) try {
  for (;;) {
    auto answer = Ask(prompt);
    if (!answer) return RTCAN;
    if (answer->empty()) {
      if ((rules.flags & RSG_NONULL) == 0) return RTNONE;
      acutPrintf(L"Requires a value.\n");
      continue;
    }
    if (auto keyword = MatchKeyword(rules.keywords, *answer)) {
      State().lastKeyword = *keyword;
      return RTKWORD;
    }
    State().signRefusal = nullptr;
    if (parse(*answer)) return RTNORM;
    acutPrintf(L"%ls\n", State().signRefusal != nullptr ? State().signRefusal : refusal);
  }
} catch (const Refused&) {
  return RTREJ;
}

template <class T>
bool PassesSign(const PromptRules& rules, T value) {
  if ((rules.flags & RSG_NOZERO) != 0 && value == 0) {
    State().signRefusal = L"Value must be nonzero.";
    return false;
  }
  if ((rules.flags & RSG_NONEG) != 0 && value < 0) {
    State().signRefusal = L"Value must be positive.";
    return false;
  }
  return true;
}

}  // namespace

namespace aced_detail {

TypedNumber ReadTypedNumber(std::string_view text, double& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return TypedNumber::kNone;
  const char* begin = text.data() + first;
  const char* end = text.data() + text.find_last_not_of(" \t") + 1;
  // One sign: a '+' before a '-' makes no number.
  if (*begin == '+' && ++begin != end && *begin == '-') return TypedNumber::kNone;
  double read = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, read);
  if (ptr != end || begin == end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    return TypedNumber::kNone;
  }
  // from_chars takes "nan" and "inf" as numbers, and answers result_out_of_range for one
  // beyond the doubles: all of them are numbers no drawing holds.
  if (ec != std::errc() || !acdb_detail::IsDrawingValue(read)) return TypedNumber::kOutOfRange;
  value = read;
  return TypedNumber::kNumber;
}

}  // namespace aced_detail

void acedSetInputSource(AcEdInputSource* source) { State().source = source; }
AcEdInputSource* acedInputSource() { return State().source; }

int acedInitGet(int flags, const wchar_t* keywordList) {
  State().flags = flags;
  State().keywords.clear();
  if (keywordList != nullptr) {
    std::wistringstream words{std::wstring(keywordList)};
    for (std::wstring word; words >> word;) State().keywords.push_back(word);
  }
  return RTNORM;
}

int acedGetInt(const wchar_t* prompt, int* result) {
  PromptRules rules;
  return Prompt(prompt, rules, L"Requires an integer value.", [&](const std::wstring& text) {
    int value = 0;
    if (!ParseInt(text, value) || !PassesSign(rules, value)) return false;
    if (result != nullptr) *result = value;
    return true;
  });
}

int acedGetReal(const wchar_t* prompt, ads_real* result) {
  PromptRules rules;
  return Prompt(prompt, rules, L"Requires a real value.", [&](const std::wstring& text) {
    double value = 0;
    if (!ParseDouble(text, value) || !PassesSign(rules, value)) return false;
    if (result != nullptr) *result = value;
    return true;
  });
}

int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen) {
  PromptRules rules;
  bool typedWord = false;
  auto answer = Ask(prompt, &typedWord);
  if (!answer) return RTCAN;
  std::wstring text = *answer;
  // A word of the command's line is one answer already: its blanks were quoted.
  if (cronly == 0 && !typedWord) {
    // The space ends the answer like Enter; what follows it answers the next prompt.
    const size_t space = text.find(L' ');
    if (space != std::wstring::npos) {
      const std::wstring rest = text.substr(space + 1);
      text.resize(space);
      if (AcEdInputSource* source = State().source; source != nullptr && !rest.empty()) {
        source->PushFront(acut_detail::WideToUtf8(rest));
      }
    }
  }
  if (!CopyOut(text, result, bufLen)) return RTERROR;
  return RTNORM;
}

int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen) {
  PromptRules rules;
  for (;;) {
    auto answer = Ask(prompt);
    if (!answer) return RTCAN;
    if (answer->empty()) {
      if ((rules.flags & RSG_NONULL) == 0) {
        if (result != nullptr && bufLen > 0) result[0] = L'\0';
        return RTNONE;
      }
      acutPrintf(L"Requires a value.\n");
      continue;
    }
    if (auto keyword = MatchKeyword(rules.keywords, *answer)) {
      State().lastKeyword = *keyword;
      return CopyOut(*keyword, result, bufLen) ? RTNORM : RTERROR;
    }
    acutPrintf(L"Invalid option keyword.\n");
  }
}

// A line of object snap modes with a leading "_" before the point ("_endp", "_near", a
// custom mode's global string) snaps the point that follows with them; a point that
// snaps to nothing stays as typed.
int acedGetPoint(const ads_point basePoint, const wchar_t* prompt, ads_point result) {
  PromptRules rules;
  std::wstring snap;
  for (;;) {
    bool snapLine = false;
    const int status = Prompt(prompt, rules, L"Invalid point.", [&](const std::wstring& text) {
      if (snap.empty() && text[0] == L'_' && aced_detail::IsOsnapModes(text.c_str())) {
        snap = text;
        snapLine = true;
        return true;
      }
      double xyz[3] = {0, 0, 0};
      if (!ParsePoint(text, xyz)) return false;
      if (result != nullptr) {
        for (int i = 0; i < 3; ++i) result[i] = xyz[i];
      }
      return true;
    });
    if (snapLine) continue;
    if (status == RTNORM && !snap.empty() && result != nullptr) acedOsnap(result, snap.c_str(), result);
    return status;
  }
}

int acedGetInput(wchar_t* result, size_t bufLen) {
  return CopyOut(State().lastKeyword, result, bufLen) ? RTNORM : RTERROR;
}

int acedAlert(const wchar_t* message) {
  acutPrintf(L"\n[Alert] %ls\n", message != nullptr ? message : L"");
  return RTNORM;
}

namespace {

double AngBase() {
  resbuf value{};
  return acedGetVar(L"ANGBASE", &value) == RTNORM ? value.resval.rreal : 0.0;
}

double Normalised(double angle) {
  constexpr double kTurn = 2 * std::numbers::pi;
  angle = std::fmod(angle, kTurn);
  if (angle < 0) angle += kTurn;
  // fmod of a value just below a whole turn can round up to it.
  return angle >= kTurn ? 0.0 : angle;
}

// The absolute direction of the answer (counter-clockwise from the UCS X axis): typed
// degrees count from ANGBASE, points give the direction from the base point to them.
int AskDirection(const ads_point basePoint, const wchar_t* prompt, double& direction) {
  PromptRules rules;
  const double angBase = AngBase();
  double base[3] = {0, 0, 0};
  const bool haveBase = basePoint != nullptr;
  if (haveBase) {
    for (int i = 0; i < 3; ++i) base[i] = basePoint[i];
  }
  return Prompt(prompt, rules, L"Requires valid numeric angle or second point.", [&](const std::wstring& text) {
    double degrees = 0;
    if (ParseDouble(text, degrees)) {
      direction = angBase + degrees * std::numbers::pi / 180.0;
      return true;
    }
    double xyz[3] = {0, 0, 0};
    if (!ParsePoint(text, xyz)) return false;
    if (!haveBase) {
      // The first of two points: the second is asked for at once.
      ads_point second;
      if (const int status = acedGetPoint(xyz, L"Specify second point: ", second); status != RTNORM) {
        if (status == RTREJ) throw Refused{};
        return false;
      }
      for (int i = 0; i < 3; ++i) base[i] = xyz[i];
      for (int i = 0; i < 3; ++i) xyz[i] = second[i];
    }
    direction = std::atan2(xyz[1] - base[1], xyz[0] - base[0]);
    return true;
  });
}

}  // namespace

int acedGetAngle(const ads_point basePoint, const wchar_t* prompt, ads_real* result) {
  double direction = 0;
  const int status = AskDirection(basePoint, prompt, direction);
  if (status == RTNORM && result != nullptr) *result = Normalised(direction - AngBase());
  return status;
}

int acedGetOrient(const ads_point basePoint, const wchar_t* prompt, ads_real* result) {
  double direction = 0;
  const int status = AskDirection(basePoint, prompt, direction);
  if (status == RTNORM && result != nullptr) *result = Normalised(direction);
  return status;
}
