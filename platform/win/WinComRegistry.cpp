/*
 * Reads class registrations: ClassKey builds the key's path, and ClassesRootDefaultText opens a
 * key and reads its unnamed value in two calls, first for the size, then for the bytes.
 */
#include "win/WinComRegistry.h"

#include <cstring>
#include <vector>

#include "win/WinCodePage.h"
#include "win/WinRegistry.h"

namespace win {

std::optional<std::string> ClassesRootDefaultText(const std::string& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = REG_NONE;
  DWORD size = 0;
  std::vector<BYTE> data;
  LSTATUS rc = RegQueryValueExA(handle, nullptr, nullptr, &type, nullptr, &size);
  if (rc == ERROR_SUCCESS) {
    data.resize(size);
    rc = RegQueryValueExA(handle, nullptr, nullptr, &type, data.data(), &size);
  }
  RegCloseKey(handle);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  const char* text = reinterpret_cast<const char*>(data.data());
  // Registry text may be stored without a terminator, so size bounds the scan: "abc" stored as 3
  // or as 4 bytes gives the same text.
  return std::string(text, strnlen(text, size));
}

std::string ClassKey(REFGUID clsid, const std::string& sub) {
  // 32 hex digits, 4 hyphens and 2 braces make 38 characters, plus the terminator.
  wchar_t text[39];
  StringFromGUID2(clsid, text, 39);
  return "CLSID\\" + WideToAnsi(text) + "\\" + sub;
}

}  // namespace win
