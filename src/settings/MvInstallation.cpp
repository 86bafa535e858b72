#include "settings/MvInstallation.h"

#include <string_view>
#include <vector>

#include "settings/MvRegistryAccess.h"
#include "win/WinEnvironment.h"
#include "win/WinError.h"
#include "win/WinModule.h"

const char MvInstallation::registryMainLocation[] = "Software\\Mervik\\AeroduxEnabler";

namespace {

// The environment variable's value; empty when it is not set.
std::string EnvironmentValue(const char* name) {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetEnvironmentVariableA(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::string();
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length);  // the size needed, terminator included
  }
}

// The full file name of the module that holds this code, however long it is.
std::string ModuleFileName() {
  // The module that holds this code stays the same while the code runs: asked once.
  static const HMODULE module = [] {
    static const char anchor = 0;
    HMODULE found = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              &anchor, &found)
               ? found
               : nullptr;
  }();
  if (module == nullptr) return std::string();
  // Most names fit the usual limit, which needs no allocation.
  char name[MAX_PATH];
  const DWORD fitting = GetModuleFileNameA(module, name, MAX_PATH);
  if (fitting < MAX_PATH) return std::string(name, fitting);
  std::vector<char> buffer(2 * MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(module, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);  // cut short: ask again with room to spare
  }
}

std::string Below(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string();
  return folder + "\\" + std::string(name);
}

std::string AddonVersion(std::string_view addon) {
  return ReadRegistryStringLM(MvInstallation::RegLoc() + "\\InstallationData\\Addons\\" + std::string(addon),
                              "version", false);
}

}  // namespace

std::string MvInstallation::MainDir() {
  // Cut in place: the folder, and a short name appended to it, fit the file name's own
  // buffer, so a data folder's path costs one allocation (a dimension name asks for one).
  std::string file = ModuleFileName();
  const auto cut = file.find_last_of("\\/");
  file.resize(cut == std::string::npos ? 0 : cut);
  return file;
}

std::string MvInstallation::BinDir() { return MainDir() + "\\Bin"; }

std::string MvInstallation::DatabaseDir() { return MainDir() + "\\Db"; }

std::string MvInstallation::UserDir() {
  const std::string appData = EnvironmentValue("APPDATA");
  if (appData.empty()) return std::string();
  return appData + "\\Mervik\\Aerodux\\" + Version();
}

std::string MvInstallation::MenuDir() { return Below(UserDir(), "Menu"); }

std::string MvInstallation::ReportDir() { return Below(UserDir(), "Report"); }

std::string MvInstallation::TemplateDir() { return Below(UserDir(), "Templates"); }

std::string MvInstallation::TmpDir() { return EnvironmentValue("TMP"); }

std::string MvInstallation::Version() { return "6.0"; }

std::string MvInstallation::RegLoc() { return std::string(registryMainLocation) + "\\" + Version(); }

std::string MvInstallation::DanthermVersion() { return AddonVersion("Dantherm"); }

std::string MvInstallation::FlexitVersion() { return AddonVersion("Flexit"); }
