#include "api/tools/BstrText.h"

#include <cstring>

#include "win/WinCodePage.h"

BSTR TextToBstr(const char* text) {
  if (text == nullptr) return nullptr;
  const int bytes = static_cast<int>(std::strlen(text));
  if (bytes == 0) return SysAllocStringLen(nullptr, 0);
  // The recorded length is what the conversion gives, so the server never sees the
  // terminator as a character of the text.
  const int characters = MultiByteToWideChar(CP_ACP, 0, text, bytes, nullptr, 0);
  if (characters <= 0) return nullptr;
  BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(characters));
  if (result == nullptr) return nullptr;
  MultiByteToWideChar(CP_ACP, 0, text, bytes, result, characters);
  return result;
}

std::string BstrToText(BSTR text) {
  const int characters = static_cast<int>(SysStringLen(text));
  if (characters == 0) return {};
  // Sized by asking first, so that no text is cut, however long.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, characters, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string result(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, characters, result.data(), bytes, nullptr, nullptr);
  result.resize(std::strlen(result.c_str()));
  return result;
}
