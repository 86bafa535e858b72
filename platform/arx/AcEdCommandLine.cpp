#include "arx/AcEdCommandLine.h"

#include <cstdarg>

namespace {
AcEdCommandExecutor gExecutor = nullptr;
}  // namespace

void acedSetCommandExecutor(AcEdCommandExecutor executor) { gExecutor = executor; }

int acedCommandS(int rtype, ...) {
  std::wstring line;
  bool ok = true;
  va_list args;
  va_start(args, rtype);
  for (int type = rtype; type != RTNONE; type = va_arg(args, int)) {
    if (type != RTSTR) {
      ok = false;
      break;
    }
    const wchar_t* text = va_arg(args, const wchar_t*);
    if (!line.empty()) line += L' ';
    if (text != nullptr) line += text;
  }
  va_end(args);
  if (!ok || gExecutor == nullptr || line.empty()) return RTERROR;
  return gExecutor(line) ? RTNORM : RTERROR;
}
