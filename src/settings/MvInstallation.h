// The installation's folders and registry location.
//
// For now only what the utilities need (the module's folder, the program folder and the
// installation key); the installation's other folders and the country come with the
// settings of the project.
#pragma once

#include <string>

class MvInstallation {
 public:
  MvInstallation() = delete;

  // The folder of the module file itself, without a trailing separator.
  static std::string MainDir();
  // The installation's program folder: MainDir followed by "\Bin". Not tested to exist.
  static std::string BinDir();
  // The installation key under HKEY_LOCAL_MACHINE: registryMainLocation, a backslash and
  // the version.
  static std::string RegLoc();

 private:
  static std::string moduleName;
  static std::string registryMainLocation;
};
