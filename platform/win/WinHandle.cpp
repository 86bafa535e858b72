/*
 * Keeps the open kernel objects in one process-wide table that owns them. AddHandle puts an object
 * in, FindHandle lends a plain pointer to it, and CloseHandle takes it out and destroys it. The
 * mutex guards the map only, not the use of an object after its lookup.
 */
#include "win/WinHandle.h"

#include <map>
#include <mutex>

#include "win/WinError.h"

namespace {

class HandleTable {
 public:
  static HandleTable& Instance() {
    static HandleTable table;
    return table;
  }
  HANDLE Add(std::unique_ptr<win::KernelObject> object) {
    // The handle is the object's own address, read before the move below empties the pointer.
    HANDLE handle = object.get();
    std::lock_guard guard(mutex_);
    objects_.emplace(handle, std::move(object));
    return handle;
  }
  win::KernelObject* Find(HANDLE handle) {
    std::lock_guard guard(mutex_);
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
  }
  bool Remove(HANDLE handle) {
    // Declared before the guard's block so that it outlives the lock: a destructor that closes
    // another handle would otherwise lock mutex_ twice and hang.
    std::unique_ptr<win::KernelObject> released;
    {
      std::lock_guard guard(mutex_);
      const auto it = objects_.find(handle);
      if (it == objects_.end()) return false;
      released = std::move(it->second);
      objects_.erase(it);
    }
    return true;  // the object goes outside the lock
  }

 private:
  std::mutex mutex_;
  std::map<HANDLE, std::unique_ptr<win::KernelObject>> objects_;
};

}  // namespace

BOOL CloseHandle(HANDLE hObject) {
  if (HandleTable::Instance().Remove(hObject)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

namespace win {

HANDLE AddHandle(std::unique_ptr<KernelObject> object) { return HandleTable::Instance().Add(std::move(object)); }

KernelObject* FindHandle(HANDLE handle) {
  KernelObject* object = HandleTable::Instance().Find(handle);
  if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace win
