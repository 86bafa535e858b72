/*
 * Writes text to debug.log in the database directory while the registry value startLog is "YES".
 */
#include "host/MvDebugLog.h"

#include <fstream>

#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "win/WinPath.h"

namespace {
bool logEnabled = true;
}  // namespace

void MvWriteDebugLog(const std::string& text, bool restart) {
  if (!logEnabled) return;
  if (ReadRegistryStringLM(MvInstallation::RegLoc(), "startLog", false) != "YES") {
    // Any other value switches logging off until the module is loaded again, which saves further
    // registry reads.
    logEnabled = false;
    return;
  }
  const std::string path = win::HostPath(MvInstallation::DatabaseDir() + "\\debug.log");
  std::ofstream log(path, std::ios::binary | (restart ? std::ios::trunc : std::ios::app));
  log << "\r\n" << text;
}

bool ProjectFileNoExtraData() { return false; }
