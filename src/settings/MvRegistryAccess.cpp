/*
 * Reads, writes and deletes string values under three registry roots. The exported functions pick
 * the root and the view; reading and writing then go through ReadString and WriteString, which
 * open the key, handle one value and close the key again. Deleting goes straight to the system
 * call and hands back its code. No handle or other state outlives a call, so calls may come in any
 * order.
 */
#include "settings/MvRegistryAccess.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "win/WinRegistry.h"

namespace {

// The result is or-ed into the access rights when a key is opened. The CU and CR functions pass 0
// instead, which leaves the choice of view to the system.
REGSAM ViewOf(bool view64) { return view64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

std::string ReadString(HKEY root, const std::string& key, const std::string& valueName, REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS) return std::string();
  std::string text;
  DWORD type = 0;
  DWORD size = 0;
  // This first query fetches no data: it only finds out whether the value exists, and overwrites
  // size with the length of the stored data.
  if (RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
    std::array<BYTE, kMvRegistryBufferSize> buffer{};
    // The size must be set back to the buffer's capacity here. With the stored length left in it,
    // the next query would be told that a longer value fits and could write past the buffer.
    size = static_cast<DWORD>(buffer.size());
    if (RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, buffer.data(), &size) == ERROR_SUCCESS) {
      // The last byte of the buffer is always the terminator, whatever the data hold.
      const auto usable = std::min<std::size_t>(size, buffer.size() - 1);
      const auto* begin = reinterpret_cast<const char*>(buffer.data());
      // The stored length normally counts the terminating NUL, which must not end up in the
      // string: "mm" is stored as 3 bytes, usable is 3, and strnlen gives 2.
      text.assign(begin, strnlen(begin, usable));
    }
  }
  RegCloseKey(handle);
  return text;
}

int WriteString(HKEY root, const std::string& key, const std::string& valueName, const std::string& text,
                REGSAM view) {
  char keyClass[] = "REG_SZ";
  HKEY handle = nullptr;
  DWORD disposition = 0;
  // An existing key is opened and keeps its class and its values; the disposition would tell the
  // two cases apart but is not used.
  if (RegCreateKeyExA(root, key.c_str(), 0, keyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS | view, nullptr,
                      &handle, &disposition) != ERROR_SUCCESS) {
    return -1;
  }
  // The length counts the NUL, as REG_SZ data should: "mm" is written as 3 bytes.
  const LSTATUS set = RegSetValueExA(handle, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                     static_cast<DWORD>(text.size() + 1));
  RegCloseKey(handle);
  return set == ERROR_SUCCESS ? 1 : -1;
}

}  // namespace

std::string ReadRegistryStringCU(const std::string& key, const std::string& valueName) {
  return ReadString(HKEY_CURRENT_USER, key, valueName, 0);
}

std::string ReadRegistryStringCR(const std::string& key, const std::string& valueName) {
  return ReadString(HKEY_CLASSES_ROOT, key, valueName, 0);
}

std::string ReadRegistryStringLM(const std::string& key, const std::string& valueName, bool view64) {
  return ReadString(HKEY_LOCAL_MACHINE, key, valueName, ViewOf(view64));
}

bool RegistryKeyExistsLM(const std::string& key, bool view64) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | ViewOf(view64), &handle) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(handle);
  return true;
}

int WriteRegistryStringCU(const std::string& key, const std::string& valueName, const std::string& text) {
  return WriteString(HKEY_CURRENT_USER, key, valueName, text, 0);
}

int WriteRegistryStringCR(const std::string& key, const std::string& valueName, const std::string& text) {
  return WriteString(HKEY_CLASSES_ROOT, key, valueName, text, 0);
}

int WriteRegistryStringLM(const std::string& key, const std::string& valueName, const std::string& text,
                          bool view64) {
  return WriteString(HKEY_LOCAL_MACHINE, key, valueName, text, ViewOf(view64));
}

LONG DeleteRegistryKeyCR(const std::string& key) { return RegDeleteKeyA(HKEY_CLASSES_ROOT, key.c_str()); }

LONG DeleteRegistryKeyCU(const std::string& key) { return RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str()); }

LONG DeleteRegistryKeyLM(const std::string& key) {
  // The Ex form is needed because RegDeleteKeyA takes no view argument.
  return RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), KEY_WOW64_64KEY, 0);
}

LONG DeleteRegistryValueCR(const std::string& valueName) {
  return RegDeleteValueA(HKEY_CLASSES_ROOT, valueName.c_str());
}

LONG DeleteRegistryValueCU(const std::string& valueName) {
  return RegDeleteValueA(HKEY_CURRENT_USER, valueName.c_str());
}

LONG DeleteRegistryValueLM(const std::string& valueName) {
  return RegDeleteValueA(HKEY_LOCAL_MACHINE, valueName.c_str());
}
