// Loads an application module the way the real host does: map the library, call its
// entry routine for process attach, then send acrxEntryPoint the load message; unloading
// reverses the steps (unload message, process detach, dlclose). An unloaded library
// leaves the process, its load-time objects unmade.
#pragma once

#include <functional>
#include <set>
#include <string>

class ModuleLoader {
 public:
  ModuleLoader() = default;
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;
  ~ModuleLoader();

  // Maps the library, attaches it, calls loaded with the path and sends the load message.
  // On failure returns false, leaves nothing loaded and puts the reason into error(). A
  // library this loader loaded before is refused: a module initialises itself once per
  // process, so a second load would leave it without its classes and commands.
  bool Load(const std::string& path, const std::function<void(const std::string&)>& loaded = {});
  // Sends the unload message, detaches and unmaps the library. Does nothing when no
  // module is loaded.
  void Unload();

  bool IsLoaded() const { return handle_ != nullptr; }
  // The address of a symbol the loaded module exports by that plain name; null when it
  // exports none or no module is loaded.
  void* Symbol(const char* name) const;
  const std::string& Path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  void* handle_ = nullptr;  // dlopen handle, owned
  std::string path_;
  std::string error_;
  std::set<std::string> loadedBefore_;  // the canonical paths of the libraries loaded so far
};
