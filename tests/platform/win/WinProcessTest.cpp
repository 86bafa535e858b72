/*
 * Checks the splitting of a command line and the starting of programs from an argument list. The
 * spawn tests run the real touch program and judge by the files it leaves, so they see the
 * arguments as the new process received them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "win/WinProcess.h"

using aerodux::test::TempDir;

TEST(CommandLine, SplitsAsTheWindowsRuntimeDoes) {
  using Args = std::vector<std::string>;
  struct Case {
    std::string line;
    Args expected;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"\"C:\\Program Files\\v.exe\" \"x y\"  z", {"C:\\Program Files\\v.exe", "x y", "z"}},
      {"p a\\\\b \\\"q\\\" \"e\\\\\"", {"p", "a\\\\b", "\"q\"", "e\\"}},
      {"p \"a\"\"b\" c\"d e\"f", {"p", "a\"b", "cd ef"}},
      {"p \"\" x", {"p", "", "x"}},
      {"p\t \"unterminated arg", {"p", "unterminated arg"}},
  };
  // Backslashes are special just before a quote: a\\b keeps both, \" is a plain quote, and the two
  // before the closing quote of "e\\" become one. A doubled quote inside quotes stands for one
  // quote.
  for (const auto& c : cases) EXPECT_EQ(win::SplitCommandLine(c.line), c.expected) << c.line;
}

TEST(Spawn, QuotedArgumentsArriveAsOnePieceWithoutShell) {
  TempDir dir;
  const std::string first = "\"" + (dir / "a b.txt").string() + "\"";
  const std::string second = (dir / "c;touch_x").string();
  const char* argv[] = {"touch", first.c_str(), second.c_str(), nullptr};
  // The quotes around the first argument are removed on the way, so touch gets the bare path with
  // its space.
  EXPECT_EQ(_spawnv(_P_WAIT, "/usr/bin/touch", argv), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "a b.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir / "c;touch_x")) << "no shell reads the ';'";
  EXPECT_FALSE(std::filesystem::exists(dir / "touch_x"));
}

TEST(Spawn, NoWaitReturnsTheProcessAndFailuresAreMinusOne) {
  TempDir dir;
  const std::string target = (dir / "made").string();
  const char* argv[] = {"touch", target.c_str(), nullptr};
  const std::intptr_t pid = _spawnv(_P_NOWAIT, "/usr/bin/touch", argv);
  ASSERT_GT(pid, 0);
  int status = -1;
  // The result is a real process id, and the caller collects the exit status itself.
  ASSERT_EQ(waitpid(static_cast<pid_t>(pid), &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(target));

  // A program that cannot be started is reported by the call itself, not by a child that exits
  // with an error.
  EXPECT_EQ(_spawnv(_P_NOWAIT, (dir.path().string() + "\\Bin\\QZReportViewer.exe").c_str(), argv), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(_spawnv(7, "/usr/bin/touch", argv), -1);
  EXPECT_EQ(errno, EINVAL);
}
