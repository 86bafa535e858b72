#include "settings/MvInstallation.h"

#include "win/WinModule.h"

std::string MvInstallation::moduleName = "aeroduxenabler.arx";
std::string MvInstallation::registryMainLocation = "Software\\Mervik\\AeroduxEnabler";

namespace {

constexpr char kVersion[] = "6.0";
// The longest module file name the module takes.
constexpr DWORD kMaxModuleName = 260;

// Any address inside the module finds the module; this object's will do.
const char moduleAnchor = 0;

}  // namespace

std::string MvInstallation::MainDir() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     &moduleAnchor, &module);
  char name[kMaxModuleName + 1] = {};
  const DWORD length = GetModuleFileNameA(module, name, kMaxModuleName);
  std::string path(name, length < kMaxModuleName ? length : kMaxModuleName);
  const auto separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string MvInstallation::BinDir() { return MainDir() + "\\Bin"; }

std::string MvInstallation::RegLoc() { return registryMainLocation + "\\" + kVersion; }
