#include "ModuleLoader.h"

#include <dlfcn.h>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "arx/AcRx.h"
#include "win/WinTypes.h"

ModuleLoader::~ModuleLoader() { Unload(); }

bool ModuleLoader::Load(const std::string& path) {
  Unload();
  error_.clear();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    error_ = "cannot load module " + path + ": " + (why != nullptr ? why : "unknown error");
    return false;
  }
  auto entry = reinterpret_cast<AcRxEntryPointProc>(dlsym(handle, "acrxEntryPoint"));
  if (entry == nullptr) {
    error_ = "module " + path + " has no acrxEntryPoint";
    dlclose(handle);
    return false;
  }
  auto dllMain = reinterpret_cast<DllEntryProc>(dlsym(handle, "DllMain"));
  if (dllMain != nullptr && dllMain(handle, DLL_PROCESS_ATTACH, nullptr) == FALSE) {
    error_ = "module " + path + " refused to attach";
    dlclose(handle);
    return false;
  }
  handle_ = handle;
  path_ = path;
  entry(AcRx::kInitAppMsg, handle_);
  return true;
}

namespace {

// True when the drawing holds an object whose class the unload removed: its code must
// stay mapped.
bool HoldsObjectsOfRemovedClasses(const AcDbDatabase* drawing) {
  if (drawing == nullptr) return false;
  for (const AcDbObjectId& id : drawing->objectIds()) {
    if (!id.isErased() && id.stub()->object != nullptr && id.stub()->object->isA() == nullptr) return true;
  }
  return false;
}

}  // namespace

void ModuleLoader::Unload(const AcDbDatabase* drawing) {
  if (handle_ == nullptr) return;
  if (auto entry = reinterpret_cast<AcRxEntryPointProc>(dlsym(handle_, "acrxEntryPoint"))) {
    entry(AcRx::kUnloadAppMsg, handle_);
  }
  if (auto dllMain = reinterpret_cast<DllEntryProc>(dlsym(handle_, "DllMain"))) {
    dllMain(handle_, DLL_PROCESS_DETACH, nullptr);
  }
  if (HoldsObjectsOfRemovedClasses(drawing)) {
    if (void* pin = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(pin);
  }
  dlclose(handle_);
  handle_ = nullptr;
  path_.clear();
}
