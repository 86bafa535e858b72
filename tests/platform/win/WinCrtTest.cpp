/*
 * Checks the replacements for the C runtime's case-insensitive comparisons and for _splitpath.
 * Both accept Windows and Unix style input, whatever the platform.
 */
#include <gtest/gtest.h>

#include <string>

#include "win/WinCrt.h"

TEST(Crt, CaseInsensitiveComparisonFoldsAsciiLettersOnly) {
  EXPECT_EQ(_stricmp("/Part/Flow", "/part/flow"), 0);
  EXPECT_LT(_stricmp("abc", "ABD"), 0);
  EXPECT_GT(_stricmp("abcd", "ABC"), 0);
  // These two bytes are the same letter in Windows-1252, upper and lower case, but they lie
  // outside ASCII and so stay different.
  EXPECT_NE(_stricmp("\xC5", "\xE5"), 0);
  EXPECT_EQ(_strnicmp("SupplyX", "supplyY", 6), 0);
  EXPECT_EQ(_stricmp("", ""), 0);
}

TEST(Crt, SplitPath) {
  struct Case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* fname;
    const char* ext;
  } cases[] = {
      {"D:\\Prog\\Plugin\\module.arx", "D:", "\\Prog\\Plugin\\", "module", ".arx"},
      {"/work/data/Db/project.v1.qpf", "", "/work/data/Db/", "project.v1", ".qpf"},
      {"gen_files.xml", "", "", "gen_files", ".xml"},
      {"C:noext", "C:", "", "noext", ""},
      {"dir.d\\file", "", "dir.d\\", "file", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    // The directory keeps its trailing separator and the extension its dot, so the four parts
    // joined give the path again. Only the last dot of the file name counts: "project.v1.qpf"
    // splits into "project.v1" and ".qpf", and the dot in "dir.d\\file" starts no extension.
    _splitpath(c.path, drive, dir, fname, ext);
    EXPECT_STREQ(drive, c.drive) << c.path;
    EXPECT_STREQ(dir, c.dir) << c.path;
    EXPECT_STREQ(fname, c.fname) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
  }
  char dir[_MAX_DIR];
  // Parts that the caller does not want may be null and are skipped.
  _splitpath("a\\b.c", nullptr, dir, nullptr, nullptr);
  EXPECT_STREQ(dir, "a\\");
}
