// The debug log. Its switch is read once per process at most, so each case runs in a
// process of its own.
#include <gtest/gtest.h>

#include "settings/MvDebugLog.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;

// Points the installation at a temporary directory. The variable is declared after dir because its
// value is taken from dir's path, and members are built in that order.
class DebugLog : public ::testing::Test {
 protected:
  void SetSwitch(const char* value) { WriteRegistryStringLM(MvInstallation::RegLoc(), "startLog", value, false); }
  std::string Log() const { return ReadFileBytes(dir / "Db" / "debug.log"); }

  aerodux::test::TempDir dir;
  aerodux::test::ScopedEnv install{"CADHOST_INSTALL", dir.path().string()};
};

// Starts the case of that name in a child process. The DISABLED_ prefix keeps it out of an
// ordinary run, where the switch might already have been read.
void RunAlone(const std::string& name) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunChildTest("DebugLog.DISABLED_" + name, &output)) << output;
}

}  // namespace

TEST_F(DebugLog, DISABLED_WithoutTheSwitch) {
  std::filesystem::create_directories(dir / "Db");
  MvWriteDebugLog("a");
  // The first write has already read the missing switch, so this value comes too late.
  SetSwitch("YES");
  MvWriteDebugLog("b");
  EXPECT_EQ(Log(), "") << "the registry is not read again in this run";
}

TEST_F(DebugLog, DISABLED_OnlyAnUpperCaseYes) {
  std::filesystem::create_directories(dir / "Db");
  SetSwitch("yes");
  MvWriteDebugLog("a");
  EXPECT_EQ(Log(), "");
}

TEST_F(DebugLog, DISABLED_AppendsAndRestarts) {
  std::filesystem::create_directories(dir / "Db");
  SetSwitch("YES");
  MvWriteDebugLog("a");
  MvWriteDebugLog("b");
  // The line break goes before each entry, even the first.
  EXPECT_EQ(Log(), "\r\na\r\nb");
  // The second argument drops the earlier entries.
  MvWriteDebugLog("c", true);
  EXPECT_EQ(Log(), "\r\nc");
}

TEST(DebugLogSwitch, WithoutTheSwitch) { RunAlone("WithoutTheSwitch"); }
TEST(DebugLogSwitch, OnlyAnUpperCaseYes) { RunAlone("OnlyAnUpperCaseYes"); }
TEST(DebugLogSwitch, AppendsAndRestarts) { RunAlone("AppendsAndRestarts"); }
