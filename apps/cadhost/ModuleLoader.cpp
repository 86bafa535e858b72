/*
 * Keeps at most one application module mapped: Load unloads the current one first, and the
 * destructor unloads what is left. The other methods depend on handle_, which is set only once the
 * entry point is found and any DllMain has accepted the attach, and is null again after Unload.
 * The reason for a failed Load stays in error_ until the next Load.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>

#include "arx/AcRx.h"
#include "win/WinTypes.h"

ModuleLoader::~ModuleLoader() { Unload(); }

bool ModuleLoader::Load(const std::string& path, const std::function<void(const std::string&)>& loaded) {
  Unload();
  error_.clear();
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  // Different spellings of one path give one key; a path that cannot be resolved is its own key.
  const std::string key = ec ? path : canonical.string();
  if (loadedBefore_.count(key) != 0) {
    error_ = "the module was loaded before in this process; start cadhost again to load it";
    return false;
  }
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
  // Set before the callback and the load message, so that code run by either finds IsLoaded, Path
  // and Symbol answering for this module. The key is recorded only here, so a load that failed
  // above may be tried again.
  handle_ = handle;
  path_ = path;
  loadedBefore_.insert(key);
  if (loaded) loaded(path_);
  entry(AcRx::kInitAppMsg, handle_);
  return true;
}

void ModuleLoader::Unload() {
  if (handle_ == nullptr) return;
  // Both routines must run before dlclose, which may unmap their code.
  if (auto entry = reinterpret_cast<AcRxEntryPointProc>(dlsym(handle_, "acrxEntryPoint"))) {
    entry(AcRx::kUnloadAppMsg, handle_);
  }
  if (auto dllMain = reinterpret_cast<DllEntryProc>(dlsym(handle_, "DllMain"))) {
    dllMain(handle_, DLL_PROCESS_DETACH, nullptr);
  }
  dlclose(handle_);
  handle_ = nullptr;
  path_.clear();
}

void* ModuleLoader::Symbol(const char* name) const { return handle_ != nullptr ? dlsym(handle_, name) : nullptr; }
