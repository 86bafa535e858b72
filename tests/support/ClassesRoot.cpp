/*
 * Thin wrappers over the ANSI registry calls that turn a failing status into a std::runtime_error
 * naming the key, with the GUID text that such keys are built from.
 */
#include "support/ClassesRoot.h"

#include <stdexcept>

#include "win/WinCodePage.h"
#include "win/WinRegistry.h"

namespace aerodux::test {

void SetClassesRootDefault(const std::string& key, const std::string& text) {
  HKEY handle = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot create " + key);
  // The size counts the closing zero, as REG_SZ data must.
  const LSTATUS rc = RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>(text.size() + 1));
  // Closed before the status is looked at, so that the throw leaves no open handle.
  RegCloseKey(handle);
  if (rc != ERROR_SUCCESS) throw std::runtime_error("cannot write " + key);
}

void DeleteClassesRootKey(const std::string& key) {
  const LSTATUS rc = RegDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str());
  if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) throw std::runtime_error("cannot delete " + key);
}

std::string GuidText(REFGUID guid) {
  // 38 characters of the braced form and the closing zero.
  wchar_t text[39];
  StringFromGUID2(guid, text, 39);
  return win::WideToAnsi(text);
}

}  // namespace aerodux::test
