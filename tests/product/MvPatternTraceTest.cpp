/*
 * Checks a text trace that is opened on a path, takes lines and has them on disk once it is
 * closed. The tests read the file back from a temporary folder and follow how a folder that does
 * not exist switches the trace off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "product/MvPatternTrace.h"
#include "support/TestSupport.h"

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

TEST(MvPatternTrace, GathersItsLinesAndWritesThemWhenClosed) {
  TempDir dir;
  const std::string file = dir.path().string() + "\\parse.txt";
  MvPatternTrace trace;
  trace.Open(file);
  ASSERT_TRUE(trace.IsOn());
  trace.Line("expr");
  trace.Line("out ", "12");
  // A line longer than the buffer is written whole too.
  const std::string longLine(70000, 'x');
  trace.Line(longLine);
  trace.Close();
  EXPECT_FALSE(trace.IsOn());
  EXPECT_EQ(ReadFileBytes(dir / "parse.txt"), "expr\r\nout 12\r\n" + longLine + "\r\n");
  // Opening again empties the file.
  trace.Open(file);
  trace.Line("again");
  trace.Close();
  EXPECT_EQ(ReadFileBytes(dir / "parse.txt"), "again\r\n");
}

TEST(MvPatternTrace, AMissingFolderTurnsTheTraceOffOnlyForItsOwnPath) {
  TempDir dir;
  MvPatternTrace trace;
  const std::string missing = dir.path().string() + "\\Db\\parse.txt";
  trace.Open(missing);
  EXPECT_FALSE(trace.IsOn());
  // A line given while the trace is off is simply dropped, so callers need not ask IsOn first.
  trace.Line("lost");
  trace.Open(missing);
  EXPECT_FALSE(trace.IsOn()) << "the missing folder is remembered";
  EXPECT_FALSE(std::filesystem::exists(dir / "Db"));
  trace.Open(dir.path().string() + "\\parse.txt");
  EXPECT_TRUE(trace.IsOn()) << "another folder is looked at afresh";
  trace.Close();
}
