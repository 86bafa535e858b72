#include "arx/AcEdCommandLine.h"

#include <charconv>
#include <cstdarg>

namespace {
AcEdCommandExecutor gExecutor = nullptr;

// A number as typed on the command line: the shortest text that reads back to it, with
// '.' whatever the locale.
std::wstring NumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::wstring(buffer, result.ptr);
}
}  // namespace

void acedSetCommandExecutor(AcEdCommandExecutor executor) { gExecutor = executor; }

int acedCommandS(int rtype, ...) {
  std::wstring line;
  bool ok = true;
  va_list args;
  va_start(args, rtype);
  for (int type = rtype; type != RTNONE; type = va_arg(args, int)) {
    std::wstring item;
    if (type == RTSTR) {
      if (const wchar_t* text = va_arg(args, const wchar_t*); text != nullptr) item = text;
    } else if (type == RT3DPOINT) {
      const double* point = va_arg(args, const double*);
      item = NumberText(point[0]) + L',' + NumberText(point[1]) + L',' + NumberText(point[2]);
    } else if (type == RTREAL) {
      item = NumberText(va_arg(args, double));
    } else if (type == RTSHORT) {
      item = std::to_wstring(va_arg(args, int));  // a short is passed as an int
    } else {
      ok = false;
      break;
    }
    if (!line.empty()) line += L' ';
    line += item;
  }
  va_end(args);
  if (!ok || gExecutor == nullptr || line.empty()) return RTERROR;
  return gExecutor(line) ? RTNORM : RTERROR;
}
