/*
 * Checks a typed file name and converts it to wide text; path is set only on success. NUL has its
 * own test because it is valid UTF-8.
 */
#include "FileNameText.h"

#include "arx/AcUt.h"
#include "arx/AcUtText.h"

bool CommandFileName(const std::string& name, const char* command, std::wstring& path) {
  if (name.empty()) {
    acutPrintf(L"\nUsage: %ls file\n", acut_detail::Utf8ToWide(command).c_str());
    return false;
  }
  if (name.find('\0') != std::string::npos) {
    acutPrintf(L"\nInvalid file name: it holds a NUL character\n");
    return false;
  }
  if (!acut_detail::IsValidUtf8(name)) {
    acutPrintf(L"\nInvalid file name: it is not UTF-8 text\n");
    return false;
  }
  path = acut_detail::Utf8ToWide(name);
  return true;
}
