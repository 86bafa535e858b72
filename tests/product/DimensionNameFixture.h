// An installation of its own for tests of dimension names: a temporary folder with a
// database folder, seen by the module as its installation while the fixture lives. No
// country file is written, so the country is "SE" (or whatever a child process was
// started with).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/TestSupport.h"

namespace dimension_name_test {

class TestInstallation {
 public:
  TestInstallation()
      : folder("dimnames"), install(ExistingInstall()), env("CADHOST_INSTALL", install.string()) {
    std::filesystem::create_directories(install / "Db");
  }

  std::filesystem::path TraceFile() const { return install / "Db" / "parse.txt"; }
  std::string Trace() const { return aerodux::test::ReadFileBytes(TraceFile()); }
  const std::filesystem::path& Folder() const { return install; }

 private:
  // A child process started for a country keeps the installation its parent made.
  std::filesystem::path ExistingInstall() const {
    const char* given = std::getenv(aerodux::test::kParentInstallVariable);
    return given && *given ? std::filesystem::path(given) : folder.path();
  }

  aerodux::test::TempDir folder;
  std::filesystem::path install;
  aerodux::test::ScopedEnv env;
};

using aerodux::test::RunInCountry;

}  // namespace dimension_name_test
