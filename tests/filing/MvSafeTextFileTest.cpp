/*
 * Checks that committing an MvSafeTextFile replaces the file at its path and writes line feeds in
 * the form asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing/MvSafeTextFile.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

TEST(MvSafeTextFile, WritesLineEndsAsAsked) {
  struct Case {
    MvSafeTextFile::LineEnds lineEnds;
    const char* bytes;
  };
  for (const Case& c : {Case{MvSafeTextFile::LineEnds::kCrLf, "a\r\n\r\nb"},
                        Case{MvSafeTextFile::LineEnds::kAsWritten, "a\n\nb"}}) {
    TempDir dir;
    const std::string path = (dir / "t.txt").string();
    // The old content must be gone afterwards, which rules out appending.
    WriteFileBytes(path, "old");
    MvSafeTextFile file(path, c.lineEnds);
    file.Stream() << "a\n\nb";
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFileBytes(path), c.bytes);
  }
}

}  // namespace
