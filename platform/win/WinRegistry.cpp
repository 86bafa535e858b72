/*
 * Checks the arguments of the registry calls and hands the work to the shared store. A call turns
 * its handle into a root, path and access mask with Resolve; calls that take a sub-key extend the
 * path with Combine; RegistryStore then does the lookup or change and supplies the status. Opening
 * or creating a key allocates an HKEY__ that OpenKeys tracks until RegCloseKey, and the value
 * functions test the access mask recorded in it. The predefined roots are constants that are
 * compared, not followed, so they have no entry there.
 */
#include "win/WinRegistry.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "win/RegistryStore.h"

// An open key: the root and view it lies in, its path and what it was opened for.
struct HKEY__ {
  // Add fills these members by position, so their order matters.
  win::RegistryHive hive;
  std::string path;
  // The samDesired of the opening call, view bits included.
  REGSAM access;
};

namespace {

using win::RegistryHive;
using win::RegistryStore;

// Applies to each name between backslashes, not to the whole path: 255 bytes pass, 256 are
// refused.
constexpr std::size_t kMaxKeyNameLength = 255;

// The handles handed out and not yet closed, so that a stale or foreign handle is
// refused instead of followed.
class OpenKeys {
 public:
  static OpenKeys& Instance() {
    static OpenKeys keys;
    return keys;
  }
  // The new key belongs to the table until Remove deletes it; its address serves as the handle.
  HKEY Add(RegistryHive hive, std::string path, REGSAM access) {
    auto* key = new HKEY__{hive, std::move(path), access};
    std::lock_guard guard(mutex_);
    keys_.insert(key);
    return key;
  }
  // Copies the key while the lock is held, so a close on another thread cannot free it during the
  // read. Callers then work on their own copy.
  bool Find(HKEY key, HKEY__& copy) {
    std::lock_guard guard(mutex_);
    if (keys_.count(key) == 0) return false;
    copy = *key;
    return true;
  }
  // Erasing under the lock decides who deletes: when two threads close the same handle, one gets
  // true and the other false. The pointer is looked up by value, so an unknown one is not
  // dereferenced.
  bool Remove(HKEY key) {
    {
      std::lock_guard guard(mutex_);
      if (keys_.erase(key) == 0) return false;
    }
    delete key;
    return true;
  }

 private:
  std::mutex mutex_;
  std::set<HKEY> keys_;
};

// The key a handle stands for: a root (in the view samDesired picks) or an open key.
LONG Resolve(HKEY hKey, REGSAM samDesired, HKEY__& key) {
  // The two view bits contradict each other, so they are refused together, even for roots that
  // have one view.
  if ((samDesired & KEY_WOW64_32KEY) != 0 && (samDesired & KEY_WOW64_64KEY) != 0) return ERROR_INVALID_PARAMETER;
  key.path.clear();
  // Roots are not opened with a mask, so they count as fully accessible. For an open key, Find
  // overwrites this with the recorded mask.
  key.access = KEY_ALL_ACCESS;
  if (hKey == HKEY_CURRENT_USER) {
    key.hive = RegistryHive::CurrentUser;
  } else if (hKey == HKEY_CLASSES_ROOT) {
    key.hive = RegistryHive::ClassesRoot;
  } else if (hKey == HKEY_LOCAL_MACHINE) {
    // The value functions pass 0 as samDesired, so on this root itself they reach the 64-bit view.
    key.hive = (samDesired & KEY_WOW64_32KEY) != 0 ? RegistryHive::LocalMachine32 : RegistryHive::LocalMachine64;
  } else if (!OpenKeys::Instance().Find(hKey, key)) {
    return ERROR_INVALID_HANDLE;
  }
  return ERROR_SUCCESS;
}

// The path of lpSubKey below base: names separated by '\', none of them empty.
LONG Combine(const std::string& base, LPCSTR lpSubKey, std::string& path) {
  path = base;
  // Without a sub-key the path is base itself, so opening can give a second handle to the same key
  // with another access mask.
  if (lpSubKey == nullptr || *lpSubKey == '\0') return ERROR_SUCCESS;
  const std::string_view sub(lpSubKey);
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = sub.find('\\', start);
    const std::string_view name = sub.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Catches a leading, doubled or trailing backslash: "A\" yields "A", then an empty name after
    // the slash.
    if (name.empty()) return ERROR_BAD_PATHNAME;
    if (name.size() > kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
    // A root has an empty path, so its first name gets no separator: "A\B" stays "A\B" there, but
    // becomes "Soft\A\B" below "Soft".
    if (!path.empty()) path.push_back('\\');
    path.append(name);
    if (slash == std::string_view::npos) return ERROR_SUCCESS;
    start = slash + 1;
  }
}

// A std::string must not be built from a null pointer, so null becomes the empty name here.
std::string ValueName(LPCSTR lpValueName) { return lpValueName != nullptr ? lpValueName : ""; }

}  // namespace

// On failure *phkResult is left untouched, so callers must go by the status.
LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD /*ulOptions*/, REGSAM samDesired, PHKEY phkResult) {
  if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
  HKEY__ base{};
  if (const LONG status = Resolve(hKey, samDesired, base); status != ERROR_SUCCESS) return status;
  std::string path;
  if (const LONG status = Combine(base.path, lpSubKey, path); status != ERROR_SUCCESS) return status;
  // The handle keeps the path that FindKey reports, not the one the caller passed.
  std::string stored;
  if (const LONG status = RegistryStore::Instance().FindKey(base.hive, path, &stored); status != ERROR_SUCCESS) {
    return status;
  }
  *phkResult = OpenKeys::Instance().Add(base.hive, stored, samDesired);
  return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                        REGSAM samDesired, const LPSECURITY_ATTRIBUTES /*lpSecurityAttributes*/, PHKEY phkResult,
                        LPDWORD lpdwDisposition) {
  if (phkResult == nullptr || Reserved != 0 || dwOptions != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
  HKEY__ base{};
  if (const LONG status = Resolve(hKey, samDesired, base); status != ERROR_SUCCESS) return status;
  std::string path;
  if (const LONG status = Combine(base.path, lpSubKey, path); status != ERROR_SUCCESS) return status;
  std::string stored;
  // Set by the store; it selects the disposition reported below.
  bool created = false;
  const LONG status =
      RegistryStore::Instance().CreateKey(base.hive, path, lpClass != nullptr ? lpClass : "", stored, created);
  if (status != ERROR_SUCCESS) return status;
  *phkResult = OpenKeys::Instance().Add(base.hive, stored, samDesired);
  if (lpdwDisposition != nullptr) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
  // A buffer without a size is refused, since its capacity would be unknown.
  if (lpReserved != nullptr || (lpData != nullptr && lpcbData == nullptr)) return ERROR_INVALID_PARAMETER;
  HKEY__ key{};
  if (const LONG status = Resolve(hKey, 0, key); status != ERROR_SUCCESS) return status;
  if ((key.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  DWORD type = REG_NONE;
  std::string data;
  if (const LONG status = RegistryStore::Instance().QueryValue(key.hive, key.path, ValueName(lpValueName), type, data);
      status != ERROR_SUCCESS) {
    return status;
  }
  // The type is reported before the size check, so a caller also gets it with ERROR_MORE_DATA.
  if (lpType != nullptr) *lpType = type;
  if (lpcbData == nullptr) return ERROR_SUCCESS;
  const auto size = static_cast<DWORD>(data.size());
  if (lpData != nullptr) {
    // For a 6-byte value and a 4-byte buffer, *lpcbData becomes 6 and the buffer stays unchanged;
    // the caller can retry with 6 bytes.
    if (*lpcbData < size) {
      *lpcbData = size;
      return ERROR_MORE_DATA;
    }
    std::memcpy(lpData, data.data(), data.size());
  }
  *lpcbData = size;
  return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                       DWORD cbData) {
  if (Reserved != 0 || (lpData == nullptr && cbData != 0)) return ERROR_INVALID_PARAMETER;
  HKEY__ key{};
  if (const LONG status = Resolve(hKey, 0, key); status != ERROR_SUCCESS) return status;
  if ((key.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  // The view carries an explicit length, so zero bytes inside the data are kept. Null data with a
  // count of 0 stores an empty value.
  const std::string_view data(reinterpret_cast<const char*>(lpData), lpData != nullptr ? cbData : 0);
  return RegistryStore::Instance().SetValue(key.hive, key.path, ValueName(lpValueName), dwType, data);
}

LSTATUS RegDeleteKeyExA(HKEY hKey, LPCSTR lpSubKey, REGSAM samDesired, DWORD Reserved) {
  // Null is refused, but an empty string passes and names the key of hKey itself.
  if (lpSubKey == nullptr || Reserved != 0) return ERROR_INVALID_PARAMETER;
  HKEY__ base{};
  if (const LONG status = Resolve(hKey, samDesired, base); status != ERROR_SUCCESS) return status;
  std::string path;
  if (const LONG status = Combine(base.path, lpSubKey, path); status != ERROR_SUCCESS) return status;
  return RegistryStore::Instance().DeleteKey(base.hive, path);
}

// With no view bits, a path below HKEY_LOCAL_MACHINE means the 64-bit view; an open key keeps its
// own view.
LSTATUS RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) { return RegDeleteKeyExA(hKey, lpSubKey, 0, 0); }

LSTATUS RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  HKEY__ key{};
  if (const LONG status = Resolve(hKey, 0, key); status != ERROR_SUCCESS) return status;
  if ((key.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
  return RegistryStore::Instance().DeleteValue(key.hive, key.path, ValueName(lpValueName));
}

LSTATUS RegCloseKey(HKEY hKey) {
  // Roots have no entry in OpenKeys, so Remove would report them as invalid.
  if (hKey == HKEY_CURRENT_USER || hKey == HKEY_CLASSES_ROOT || hKey == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return OpenKeys::Instance().Remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
