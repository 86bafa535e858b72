/*
 * Keeps string rows per module handle in one process-wide map, filled by registration and read by
 * LoadStringW.
 */
#include "win/WinResource.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Built on first use, so registration also works during static initialization.
std::map<HMODULE, std::map<UINT, std::wstring>>& Tables() {
  static std::map<HMODULE, std::map<UINT, std::wstring>> tables;
  return tables;
}

}  // namespace

void RegisterModuleString(HMODULE module, UINT id, LPCWSTR text) {
  Tables()[module][id] = text != nullptr ? text : L"";
}

void UnregisterModuleStrings(HMODULE module) { Tables().erase(module); }

int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (lpBuffer == nullptr || cchBufferMax < 1) return 0;
  lpBuffer[0] = L'\0';
  const auto table = Tables().find(hInstance);
  if (table == Tables().end()) return 0;
  const auto row = table->second.find(uID);
  if (row == table->second.end()) return 0;
  // One place is reserved for the terminator: "Hello" in a buffer of 4 gives "Hel" and returns 3.
  const size_t count = std::min(row->second.size(), static_cast<size_t>(cchBufferMax - 1));
  row->second.copy(lpBuffer, count);
  lpBuffer[count] = L'\0';
  return static_cast<int>(count);
}
