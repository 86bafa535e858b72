/*
 * Checks how Windows-style paths are turned into names on the host. Separators, letter case and
 * the text encoding are each handled, and the case is corrected by looking at the folders that
 * really exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"
#include "win/WinPath.h"

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

TEST(HostPath, MapsBackslashesAndKeepsExistingNames) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Db/SE");
  WriteFileBytes(dir / "Db/SE/products.qpd", "x");
  const std::string windows = dir.path().string() + "\\Db\\SE\\products.qpd";
  EXPECT_EQ(win::HostPath(windows), (dir / "Db/SE/products.qpd").string());
  EXPECT_EQ(win::HostPath(""), "");
}

TEST(HostPath, FindsMissingNamesWithoutRegardToCase) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Db/SE");
  WriteFileBytes(dir / "Db/SE/Generic.xml", "x");
  const std::string base = dir.path().string();
  struct Case {
    std::string given;
    std::string expected;
  } cases[] = {
      {base + "\\DB\\se\\GENERIC.XML", base + "/Db/SE/Generic.xml"},
      {base + "/db/Se/generic.xml", base + "/Db/SE/Generic.xml"},
      // A new file in an existing folder keeps its own name; missing folders stay as given.
      {base + "\\db\\se\\New.txt", base + "/Db/SE/New.txt"},
      {base + "\\db\\Missing\\se\\x.txt", base + "/Db/Missing/se/x.txt"},
      {base + "\\db\\", base + "/Db/"},
  };
  // Correction goes folder by folder and stops at the first missing one: below "Missing", "se"
  // stays as given although Db holds an "SE". A trailing separator is kept.
  for (const auto& c : cases) EXPECT_EQ(win::HostPath(c.given), c.expected) << c.given;
}

TEST(HostPath, ConvertsTheAnsiCodePageToUtf8AndBack) {
  TempDir dir;
  WriteFileBytes(dir / "\xC3\x85r.txt", "x");  // "År.txt" on the host
  const std::string ansi = dir.path().string() + "\\\xE5r.TXT";  // "år.TXT" in Windows-1252
  // The bytes E5 and C5 are the small and capital forms of one letter, so ignoring case has to
  // work beyond ASCII.
  EXPECT_EQ(win::HostPath(ansi), (dir / "\xC3\x85r.txt").string());
  // U+2215 has no place in Windows-1252 and becomes "?" rather than a slash, which would split the
  // name.
  EXPECT_EQ(win::AnsiFromHost("/x/\xC3\x85r/\xE2\x88\x95"), "/x/\xC5r/?");
}
