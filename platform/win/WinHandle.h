// Kernel object handles: files, file mappings and searches are objects behind a HANDLE,
// released with CloseHandle (searches with FindClose). The stand-ins that make such
// objects derive them from win::KernelObject and hand them out through AddHandle.
#pragma once

#include <memory>

#include "win/WinTypes.h"

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~ULONG_PTR{0});

// Releases the object behind a handle. FALSE with ERROR_INVALID_HANDLE for a handle that
// is not open (never followed, so a stale handle cannot crash the process).
BOOL CloseHandle(HANDLE hObject);

namespace win {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

// Takes ownership of the object and returns its handle.
HANDLE AddHandle(std::unique_ptr<KernelObject> object);

// The object behind an open handle when it is of type T, else null (and the last error
// ERROR_INVALID_HANDLE). The object stays owned by the handle; a caller must not close the
// handle on another thread while it uses the object.
KernelObject* FindHandle(HANDLE handle);
template <class T>
T* HandleAs(HANDLE handle) {
  return dynamic_cast<T*>(FindHandle(handle));
}

}  // namespace win
