/*
 * Checks the folder paths derived from CADHOST_INSTALL, APPDATA and TMP, and the add-on versions
 * read from the registry. Each folder test sets its variable first and compares plain text, so the
 * folders need not exist. As the tests give one variable different values in the same process, a
 * path has to be worked out anew at each call and not kept.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"

namespace {

using aerodux::test::ScopedEnv;

TEST(MvInstallation, DataFoldersLieBesideTheModule) {
  ScopedEnv install("CADHOST_INSTALL", std::string("D:\\Prog\\Plugin"));
  EXPECT_EQ(MvInstallation::MainDir(), "D:\\Prog\\Plugin");
  EXPECT_EQ(MvInstallation::DatabaseDir(), "D:\\Prog\\Plugin\\Db");
  EXPECT_EQ(MvInstallation::BinDir(), "D:\\Prog\\Plugin\\Bin");
}

TEST(MvInstallation, ModulePathIsCutAtItsLastSeparatorOfEitherKind) {
  ScopedEnv install("CADHOST_INSTALL", std::string("D:\\Prog/Plugin"));
  // The folder comes back whole, mixed separators included: just the module's file name is cut
  // off.
  EXPECT_EQ(MvInstallation::MainDir(), "D:\\Prog/Plugin");
  // A folder longer than the Windows path limit is taken whole.
  const std::string deep = "/opt/" + std::string(300, 'd');
  // At 305 characters the path is longer than MAX_PATH, 260, so a buffer of that size would cut it
  // short.
  ScopedEnv longInstall("CADHOST_INSTALL", deep);
  EXPECT_EQ(MvInstallation::MainDir(), deep);
}

TEST(MvInstallation, UserFoldersLieBelowAppData) {
  ScopedEnv appData("APPDATA", std::string("E:\\Users\\x\\AppData\\Roaming"));
  EXPECT_EQ(MvInstallation::UserDir(), "E:\\Users\\x\\AppData\\Roaming\\Mervik\\Aerodux\\6.0");
  EXPECT_EQ(MvInstallation::TemplateDir(), "E:\\Users\\x\\AppData\\Roaming\\Mervik\\Aerodux\\6.0\\Templates");
  EXPECT_EQ(MvInstallation::MenuDir(), "E:\\Users\\x\\AppData\\Roaming\\Mervik\\Aerodux\\6.0\\Menu");
  EXPECT_EQ(MvInstallation::ReportDir(), "E:\\Users\\x\\AppData\\Roaming\\Mervik\\Aerodux\\6.0\\Report");
}

TEST(MvInstallation, WithoutAppDataThereIsNoUserFolder) {
  // An unset variable must give empty text, not a path that starts at "\\Mervik"; the folders
  // below it are empty as well, so callers can test any of the four.
  ScopedEnv appData("APPDATA", std::nullopt);
  EXPECT_EQ(MvInstallation::UserDir(), "");
  EXPECT_EQ(MvInstallation::TemplateDir(), "");
  EXPECT_EQ(MvInstallation::MenuDir(), "");
  EXPECT_EQ(MvInstallation::ReportDir(), "");
}

TEST(MvInstallation, TmpDirIsTheVariable) {
  {
    // The block ends this setting before the next one takes the variable away.
    ScopedEnv tmp("TMP", std::string("C:\\Temp"));
    EXPECT_EQ(MvInstallation::TmpDir(), "C:\\Temp");
  }
  ScopedEnv tmp("TMP", std::nullopt);
  EXPECT_EQ(MvInstallation::TmpDir(), "");
}

TEST(MvInstallation, AddOnVersionsComeFromTheThirtyTwoBitView) {
  EXPECT_EQ(MvInstallation::Version(), "6.0");
  EXPECT_EQ(MvInstallation::RegLoc(), "Software\\Mervik\\AeroduxEnabler\\6.0");
  // Needs a registry without this value at the start, or the steps below prove nothing.
  EXPECT_EQ(MvInstallation::DanthermVersion(), "");
  const std::string dantherm = MvInstallation::RegLoc() + "\\InstallationData\\Addons\\Dantherm";
  // The last argument chooses the view. A version written with true stays unseen, and one written
  // with false is found; the two differ, 3.1 and 3.2, so the answer shows which was read.
  ASSERT_EQ(WriteRegistryStringLM(dantherm, "version", "3.1", true), 1);
  EXPECT_EQ(MvInstallation::DanthermVersion(), "");
  ASSERT_EQ(WriteRegistryStringLM(dantherm, "version", "3.2", false), 1);
  // The second add-on has a key of its own, so neither version stands in for the other.
  ASSERT_EQ(WriteRegistryStringLM(MvInstallation::RegLoc() + "\\InstallationData\\Addons\\Flexit", "version",
                                  "1.0", false),
            1);
  EXPECT_EQ(MvInstallation::DanthermVersion(), "3.2");
  EXPECT_EQ(MvInstallation::FlexitVersion(), "1.0");
}

}  // namespace
