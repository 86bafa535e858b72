#include "arx/AcUt.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

int acutPrintf(const wchar_t* format, ...) {
  if (format == nullptr) return -1;
  // vswprintf reports truncation only as failure, so grow until the text fits.
  std::vector<wchar_t> buffer(256);
  int written = -1;
  for (int attempt = 0; attempt < 16; ++attempt) {
    va_list args;
    va_start(args, format);
    written = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written >= 0) break;
    buffer.resize(buffer.size() * 2);
  }
  if (written < 0) return -1;
  std::string utf8;
  utf8.reserve(static_cast<size_t>(written));
  for (int i = 0; i < written; ++i) AppendUtf8(utf8, static_cast<char32_t>(buffer[static_cast<size_t>(i)]));
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
  return written;
}
