/*
 * Keeps one mutex-guarded list of running objects for the process. Registering appends an entry
 * and hands out its number, lookup returns the first entry of a class, and revoking removes the
 * entry by number. Strong entries own a reference; weak ones rely on the server to revoke in time.
 */
#include "win/WinRunningObjectTable.h"

#include <mutex>
#include <vector>

#include "win/WinComApartment.h"

namespace {

struct Registration {
  DWORD number;
  CLSID clsid;
  IUnknown* object;
  // Remembers whether revoking must release a reference.
  bool strong;
};

// The registrations in the order they were made, so the first of a class is found.
struct Table {
  std::mutex mutex;
  std::vector<Registration> registrations;
  DWORD lastNumber = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

HRESULT RegisterActiveObject(IUnknown* punk, REFCLSID rclsid, DWORD dwFlags, DWORD* pdwRegister) {
  if (pdwRegister) *pdwRegister = 0;
  if (!punk || !pdwRegister || (dwFlags != ACTIVEOBJECT_STRONG && dwFlags != ACTIVEOBJECT_WEAK)) {
    return E_INVALIDARG;
  }
  if (win::ComInitializationCount() == 0) return CO_E_NOTINITIALIZED;
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  bool already = false;
  // Checked before the new entry is added, so it reports earlier ones only. The new object is
  // registered either way and becomes the one found once those before it are revoked.
  for (const Registration& r : table.registrations) already = already || r.clsid == rclsid;
  const bool strong = dwFlags == ACTIVEOBJECT_STRONG;
  if (strong) punk->AddRef();
  // Numbers are never 0 and never one still registered (they wrap after 2^32).
  auto inUse = [&](DWORD number) {
    for (const Registration& r : table.registrations) {
      if (r.number == number) return true;
    }
    return false;
  };
  do {
    // After 0xFFFFFFFF the increment gives 0, which is skipped; 1 follows, unless it is still
    // registered.
    ++table.lastNumber;
  } while (table.lastNumber == 0 || inUse(table.lastNumber));
  table.registrations.push_back({table.lastNumber, rclsid, punk, strong});
  *pdwRegister = table.lastNumber;
  return already ? MK_S_MONIKERALREADYREGISTERED : S_OK;
}

HRESULT RevokeActiveObject(DWORD dwRegister, LPVOID /*pvReserved*/) {
  if (win::ComInitializationCount() == 0) return CO_E_NOTINITIALIZED;
  Registration revoked{};
  {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto& list = table.registrations;
    auto it = list.begin();
    while (it != list.end() && it->number != dwRegister) ++it;
    // Also the result for 0 and for a number already revoked.
    if (it == list.end()) return E_INVALIDARG;
    revoked = *it;
    list.erase(it);
  }
  // Released outside the lock: the object's last Release may revoke others of its own.
  if (revoked.strong) revoked.object->Release();
  return S_OK;
}

HRESULT GetActiveObject(REFCLSID rclsid, LPVOID /*pvReserved*/, IUnknown** ppunk) {
  if (!ppunk) return E_INVALIDARG;
  *ppunk = nullptr;
  if (win::ComInitializationCount() == 0) return CO_E_NOTINITIALIZED;
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  for (const Registration& r : table.registrations) {
    if (r.clsid == rclsid) {
      // The reference is taken under the lock; otherwise a revoke on another thread could let the
      // object go between finding and counting it.
      r.object->AddRef();
      *ppunk = r.object;
      return S_OK;
    }
  }
  return MK_E_UNAVAILABLE;
}
