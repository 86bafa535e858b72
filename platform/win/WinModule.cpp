#include "win/WinModule.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/WinCodePage.h"
#include "win/WinError.h"
#include "win/WinPath.h"

namespace {

// The program's file does not change while the process runs, so it is asked once.
std::string ProgramPath() {
  static const std::string path = [] {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
  }();
  return path;
}

// The file of a dlopen handle: glibc's handles are entries of the dynamic linker's map,
// so the handle is looked for in that list rather than followed blindly.
std::optional<std::string> FileOfLoadedHandle(HMODULE handle) {
  void* self = dlopen(nullptr, RTLD_NOW);
  link_map* map = nullptr;
  const bool listed = self != nullptr && dlinfo(self, RTLD_DI_LINKMAP, &map) == 0;
  if (self != nullptr) dlclose(self);
  if (!listed) return std::nullopt;
  while (map != nullptr && map->l_prev != nullptr) map = map->l_prev;
  for (; map != nullptr; map = map->l_next) {
    if (static_cast<void*>(map) == handle) {
      if (map->l_name == nullptr || *map->l_name == '\0') return ProgramPath();
      return std::string(map->l_name);
    }
  }
  return std::nullopt;
}

// The file of the object an address lies in; the program's own entry in the linker's map
// has no name, so it is told by that.
std::optional<std::string> FileOfAddress(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return std::nullopt;
  if (map == nullptr || map->l_name == nullptr || *map->l_name == '\0') return ProgramPath();
  return std::string(map->l_name);
}

// The absolute file of a loaded module and its own name, looked up once per handle: a
// module's file does not change while it is loaded, and the handle of a module that was
// unloaded is no handle to ask about (as on Windows). The module asks for its own name at
// every turn that needs its installation folder, so the linker is not asked again. A few
// handles are kept, the latest first.
struct KnownModule {
  HMODULE handle;
  std::string file;
  std::string name;
};

std::optional<KnownModule> LoadedModuleFile(HMODULE hModule) {
  constexpr std::size_t kKept = 16;
  static std::mutex mutex;
  static std::vector<KnownModule> known;
  const std::lock_guard<std::mutex> lock(mutex);
  for (const KnownModule& module : known) {
    if (module.handle == hModule) return module;
  }
  std::optional<std::string> file = FileOfLoadedHandle(hModule);
  if (!file) file = FileOfAddress(hModule);
  if (!file) return std::nullopt;
  const std::filesystem::path path = std::filesystem::absolute(*file).lexically_normal();
  if (known.size() == kKept) known.pop_back();
  known.insert(known.begin(), {hModule, path.string(), path.filename().string()});
  return known.front();
}

// The host path of the module's file, as the module is to see it.
std::optional<std::string> ModuleFile(HMODULE hModule) {
  if (hModule == nullptr) return ProgramPath();
  std::optional<KnownModule> module = LoadedModuleFile(hModule);
  if (!module) return std::nullopt;
  if (const char* install = std::getenv("CADHOST_INSTALL"); install != nullptr && *install != '\0') {
    std::string folder(install);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/" + module->name;
  }
  return std::move(module->file);
}

template <class Char>
DWORD CopyOut(const std::basic_string<Char>& name, Char* buffer, DWORD nSize) {
  if (buffer == nullptr || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (name.size() < nSize) {
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = Char{};
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(name.size());
  }
  std::copy(name.begin(), name.begin() + (nSize - 1), buffer);
  buffer[nSize - 1] = Char{};
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return nSize;
}

}  // namespace

BOOL GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE* phModule) {
  if (phModule == nullptr || (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Dl_info info{};
  if (dladdr(lpModuleName, &info) == 0 || info.dli_fbase == nullptr) {
    *phModule = nullptr;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  *phModule = info.dli_fbase;
  return TRUE;
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  // The ANSI name answered last and what it was made from: the module asks for its own
  // name at every turn that needs its installation folder, so the name is made again only
  // for another handle or another installation folder.
  static std::mutex mutex;
  static std::optional<HMODULE> lastHandle;
  static std::string lastInstall;
  static std::string lastName;
  const char* setting = std::getenv("CADHOST_INSTALL");
  const std::string_view install = setting != nullptr ? setting : "";
  const std::lock_guard<std::mutex> lock(mutex);
  if (!lastHandle || *lastHandle != hModule || lastInstall != install) {
    const auto file = ModuleFile(hModule);
    if (!file) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return 0;
    }
    lastName = win::AnsiFromHost(*file);
    lastHandle = hModule;
    lastInstall.assign(install);
  }
  return CopyOut(lastName, lpFilename, nSize);
}

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  const auto file = ModuleFile(hModule);
  if (!file) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyOut(win::Utf8ToWide(*file), lpFilename, nSize);
}
