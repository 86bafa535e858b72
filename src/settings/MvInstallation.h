// Where the installation lies: the folder of the plug-in module and its data folders, the
// user's folders, the version, the installation's registry key (under HKEY_LOCAL_MACHINE)
// and the versions of the add-ons an installation may carry.
//
// Static members only; nothing is cached, so the folder operations may be called from any
// thread. No returned folder ends with a separator, and none is created or tested for
// existence. Every operation returns a new text that the caller owns.
#pragma once

#include <string>

class MvInstallation {
 public:
  MvInstallation() = default;
  MvInstallation(const MvInstallation&) = default;
  MvInstallation& operator=(const MvInstallation&) { return *this; }

  // The folder of the module file: its full name cut before the last '\' or '/'.
  static std::string MainDir();
  static std::string BinDir();
  static std::string DatabaseDir();
  // APPDATA + "\Mervik\Aerodux\" + Version(). Without APPDATA there is no user folder:
  // this and the folders below it are then empty, never a folder at the root.
  static std::string UserDir();
  static std::string MenuDir();
  static std::string ReportDir();
  static std::string TemplateDir();
  // The value of TMP; empty when it is not set.
  static std::string TmpDir();
  static std::string Version();
  // The installation key under HKEY_LOCAL_MACHINE: "Software\Mervik\AeroduxEnabler\6.0".
  static std::string RegLoc();
  // Version texts of the add-ons, read in the 32-bit view; empty when not installed.
  static std::string DanthermVersion();
  static std::string FlexitVersion();

 private:
  static const char registryMainLocation[];
};
