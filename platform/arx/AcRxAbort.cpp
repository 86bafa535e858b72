/*
 * Formats a message, prints it as a fatal error and ends the process.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "arx/AcRx.h"
#include "arx/AcUt.h"

void acrx_abort(const wchar_t* format, ...) {
  wchar_t message[1024] = L"";
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    std::vswprintf(message, sizeof message / sizeof message[0], format, args);
    va_end(args);
  }
  acutPrintf(L"\nFatal error: %ls\n", message);
  // abort need not flush open streams, so the message is pushed out first.
  std::fflush(stdout);
  std::abort();
}
