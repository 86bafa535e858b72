/*
 * Sets and shows system variables from typed text. SetVarCommand reads the variable first, because
 * the type of the value it holds decides how the new text is parsed, then writes it and ends in
 * GetVarCommand, so the user sees the value as stored and not as typed. Names are upper-cased
 * before each lookup. A string that acedGetVar returns belongs to the caller, so each path that
 * receives one must release it.
 */
#include "SystemVariableCommands.h"

#include <charconv>
#include <cwctype>
#include <vector>

#include "arx/AcEdCommandWords.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace {

std::wstring Upper(const std::string& text) {
  std::wstring wide = acut_detail::Utf8ToWide(text);
  for (auto& c : wide) c = static_cast<wchar_t>(std::towupper(c));
  return wide;
}

template <class T>
bool Parse(const std::string& text, T& value) {
  // from_chars takes no leading blanks or plus sign and reports a number too large for T. The ptr
  // test refuses trailing characters, so "12x" fails instead of giving 12.
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && first != last;
}

}  // namespace

bool SetVarCommand(const std::string& argument) {
  std::vector<std::string> words;
  if (!aced_detail::SplitCommandWords(argument, words) || words.size() != 2) {
    acutPrintf(L"\nUsage: SETVAR name value (a value with blanks in double quotes)\n");
    return false;
  }
  const std::wstring name = Upper(words[0]);
  const std::string& text = words[1];
  resbuf value;
  if (acedGetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nUnknown variable name: %ls\n", name.c_str());
    return false;
  }
  // Null marks a read-only variable; otherwise this is the wording for the values it accepts, used
  // in the message below.
  const wchar_t* takes = aced_detail::SysVarTakes(name.c_str());
  if (takes == nullptr) {
    if (value.restype == RTSTR) acutDelString(value.resval.rstring);
    acutPrintf(L"\nCannot set %ls: it is read-only\n", name.c_str());
    return false;
  }
  bool parsed = false;
  // Declared outside the branches because a text value points into it until acedSetVar has run.
  std::wstring wideText;
  if (value.restype == RTREAL) {
    parsed = Parse(text, value.resval.rreal);
  } else if (value.restype == RTSHORT) {
    parsed = Parse(text, value.resval.rint);
  } else if (value.restype == RTSTR) {
    // The old string is released before its pointer is overwritten. The new pointer belongs to
    // wideText and must not go to acutDelString.
    acutDelString(value.resval.rstring);
    wideText = acut_detail::Utf8ToWide(text);
    value.resval.rstring = wideText.data();
    parsed = true;
  }
  // A type without a branch above leaves parsed false, so the variable is not written.
  if (!parsed || acedSetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nCannot set %ls to \"%ls\": it takes %ls\n", name.c_str(), acut_detail::Utf8ToWide(text).c_str(), takes);
    return false;
  }
  return GetVarCommand(acut_detail::WideToUtf8(name));
}

bool GetVarCommand(const std::string& argument) {
  std::vector<std::string> words;
  if (!aced_detail::SplitCommandWords(argument, words) || words.size() != 1) {
    acutPrintf(L"\nUsage: GETVAR name\n");
    return false;
  }
  const std::wstring name = Upper(words[0]);
  resbuf value;
  if (acedGetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nUnknown variable name: %ls\n", name.c_str());
    return false;
  }
  switch (value.restype) {
    case RTREAL:
      // 17 significant digits identify a double exactly, at the price of showing 0.1 as
      // 0.10000000000000001.
      acutPrintf(L"\n%ls = %.17g\n", name.c_str(), value.resval.rreal);
      break;
    case RTSHORT:
      acutPrintf(L"\n%ls = %d\n", name.c_str(), value.resval.rint);
      break;
    case RTSTR:
      acutPrintf(L"\n%ls = \"%ls\"\n", name.c_str(), value.resval.rstring);
      acutDelString(value.resval.rstring);
      break;
    case RTPOINT:
      acutPrintf(L"\n%ls = %.17g,%.17g\n", name.c_str(), value.resval.rpoint[0], value.resval.rpoint[1]);
      break;
    case RT3DPOINT:
      acutPrintf(L"\n%ls = %.17g,%.17g,%.17g\n", name.c_str(), value.resval.rpoint[0], value.resval.rpoint[1],
                 value.resval.rpoint[2]);
      break;
    default:
      break;
  }
  return true;
}
