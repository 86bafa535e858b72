/*
 * Implements the parts of the DXF filer that do not depend on where items go: recording an error
 * with its formatted message, splitting bytes into binary chunks, and turning chunk text back into
 * bytes. Both setError forms leave status and message in the filer, and the chunk writer checks
 * that status before each chunk.
 */
#include "arx/AcDbDxfFiler.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDxfFiler, AcRxObject, L"", nullptr)

namespace {

std::wstring Format(const ACHAR* format, va_list args) {
  wchar_t buffer[1024] = L"";
  if (format != nullptr) std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
  return buffer;
}

}  // namespace

Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus status, const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = Format(format, args);
  va_end(args);
  status_ = status;
  return status_;
}

// Without a status given, the error counts as eInvalidDxfCode.
Acad::ErrorStatus AcDbDxfFiler::setError(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  message_ = Format(format, args);
  va_end(args);
  status_ = Acad::eInvalidDxfCode;
  return status_;
}

// 300 bytes go out as chunks of 127, 127 and 46; empty input writes none. A status other than eOk,
// even one set earlier, ends the loop.
Acad::ErrorStatus AcDbDxfFiler::writeBinaryChunks(int code, std::string_view bytes) {
  constexpr std::size_t kChunk = 127;
  for (std::size_t at = 0; at < bytes.size() && status_ == Acad::eOk; at += kChunk) {
    ads_binary chunk;
    chunk.clen = static_cast<short>(std::min(kChunk, bytes.size() - at));
    chunk.buf = const_cast<char*>(bytes.data() + at);
    writeBinaryChunk(code, chunk);
  }
  return status_;
}

namespace {

// "4F" appends 4 * 16 + 15 = 79. An odd length is refused before anything is appended; a bad digit
// leaves the bytes before it in place.
template <class Text>
bool AppendHex(Text hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  auto digit = [](auto c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = static_cast<int>(digit(hex[i]));
    const int low = static_cast<int>(digit(hex[i + 1]));
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high * 16 + low);
  }
  return true;
}

}  // namespace

bool acdbAppendBinaryChunk(std::wstring_view hex, std::string& bytes) { return AppendHex(hex, bytes); }
bool acdbAppendBinaryChunk(std::string_view hex, std::string& bytes) { return AppendHex(hex, bytes); }

// name[0] carries the stub's address as an integer.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id = AcDbObjectId(reinterpret_cast<AcDbStub*>(static_cast<std::intptr_t>(name[0])));
  return Acad::eOk;
}
