#include "settings/MvDebugLog.h"

#include <fstream>

#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "win/WinPath.h"

namespace {
// Only ever goes from true to false: once the switch read anything but "YES", the
// registry is not read again while the module is loaded.
bool debugLogEnabled = true;
}  // namespace

void MvWriteDebugLog(const std::string& text, bool restart) {
  if (!debugLogEnabled) return;
  if (ReadRegistryStringLM(MvInstallation::RegLoc(), "startLog", false) != "YES") {
    debugLogEnabled = false;
    return;
  }
  const std::string path = win::HostPath(MvInstallation::DatabaseDir() + "\\debug.log");
  std::ofstream log(path, std::ios::binary | (restart ? std::ios::trunc : std::ios::app));
  log << "\r\n" << text;
}

bool ProjectFileNoExtraData() { return false; }
