#include "SystemVariableCommands.h"

#include <charconv>
#include <cwctype>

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
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && first != last;
}

}  // namespace

bool SetVarCommand(const std::string& argument) {
  const auto space = argument.find_first_of(" \t");
  const std::wstring name = Upper(argument.substr(0, space));
  const std::string text = space == std::string::npos ? "" : argument.substr(argument.find_first_not_of(" \t", space));
  resbuf value;
  if (acedGetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nUnknown variable name: %ls\n", name.c_str());
    return false;
  }
  bool parsed = false;
  std::wstring wideText;
  if (value.restype == RTREAL) {
    parsed = Parse(text, value.resval.rreal);
  } else if (value.restype == RTSHORT) {
    parsed = Parse(text, value.resval.rint);
  } else if (value.restype == RTSTR) {
    acutDelString(value.resval.rstring);
    wideText = acut_detail::Utf8ToWide(text);
    value.resval.rstring = wideText.data();
    parsed = true;
  }
  if (!parsed || acedSetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nCannot set %ls to \"%ls\"\n", name.c_str(), acut_detail::Utf8ToWide(text).c_str());
    return false;
  }
  return GetVarCommand(acut_detail::WideToUtf8(name));
}

bool GetVarCommand(const std::string& argument) {
  const std::wstring name = Upper(argument);
  resbuf value;
  if (acedGetVar(name.c_str(), &value) != RTNORM) {
    acutPrintf(L"\nUnknown variable name: %ls\n", name.c_str());
    return false;
  }
  switch (value.restype) {
    case RTREAL:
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
