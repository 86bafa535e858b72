#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "win/WinTemporaryFile.h"

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

TEST(TemporaryFile, NamedAfterTargetAndProcess) {
  EXPECT_EQ(win::TemporaryFileName("/d/a.drw"), "/d/a.drw.tmp" + std::to_string(::getpid()));
  EXPECT_EQ(win::TemporaryFileName("/d/a.drw", "_3"), "/d/a.drw.tmp" + std::to_string(::getpid()) + "_3");
}

// Only the target's own leftovers of processes that have ended go; a file of a process
// that still runs may be a write in progress.
TEST(TemporaryFile, LeftoversOfEndedRunsOfThatTargetAreRemoved) {
  TempDir dir;
  const std::string ended = "2000000000";  // above any process id the kernel hands out
  const std::string running = std::to_string(::getppid());
  const struct {
    std::string name;
    bool kept;
  } files[] = {
      {"a.drw", true},
      {"a.drw.tmp" + ended, false},
      {"a.drw.tmp" + ended + "_4_0", false},
      {"a.drw.tmp" + running, true},
      {"a.drw.tmp" + std::to_string(::getpid()), true},
      {"a.drw.tmpx1", true},
      {"a.drw.tmp" + ended + "x", true},
      {"b.drw.tmp" + ended, true},
      {"xa.drw.tmp" + ended, true},
  };
  for (const auto& f : files) WriteFileBytes(dir / f.name, "x");
  win::RemoveLeftoverTemporaries((dir / "a.drw").string());
  for (const auto& f : files) EXPECT_EQ(std::filesystem::exists(dir / f.name), f.kept) << f.name;
}
