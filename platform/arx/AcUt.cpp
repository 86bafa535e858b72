/*
 * Formats wide text for standard output and makes heap copies of wide strings that pair new[] with
 * delete[].
 */
#include "arx/AcUt.h"

#include "arx/AcUtText.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>


int acutPrintf(const wchar_t* format, ...) {
  if (format == nullptr) return -1;
  // vswprintf reports truncation only as failure, so grow until the text fits.
  std::vector<wchar_t> buffer(256);
  int written = -1;
  // Sizes run from 256 to 8388608 characters, so a format that can never succeed ends the loop
  // too.
  for (int attempt = 0; attempt < 16; ++attempt) {
    va_list args;
    // Each vswprintf call uses up the argument list, so every attempt starts it anew.
    va_start(args, format);
    written = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written >= 0) break;
    buffer.resize(buffer.size() * 2);
  }
  if (written < 0) return -1;
  const std::string utf8 = acut_detail::WideToUtf8(std::wstring_view(buffer.data(), static_cast<size_t>(written)));
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
  // Counts wide characters, not the UTF-8 bytes written.
  return written;
}

wchar_t* acutNewString(const wchar_t* text) {
  if (text == nullptr) return nullptr;
  const size_t length = std::wcslen(text);
  auto* copy = new wchar_t[length + 1];
  std::wmemcpy(copy, text, length + 1);
  return copy;
}

void acutDelString(wchar_t*& text) {
  delete[] text;
  text = nullptr;
}
