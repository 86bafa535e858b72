/*
 * Checks directory searches at two levels: the find calls on real folders, and the pattern matcher
 * alone on plain strings. The Find helper runs a whole search and returns the names in the order
 * they were delivered, so the tables below check order as well as matching.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "win/WinError.h"
#include "win/WinFind.h"

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

// Collects the names of one search. A search that cannot start gives an empty list, which is how
// the table below expresses "no match".
std::vector<std::string> Find(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(pattern.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first entry, so the name is stored before the next
  // one is asked for.
  do names.emplace_back(data.cFileName);
  while (FindNextFileA(h, &data));
  // The loop also ends on an error, so the reason is checked, and before FindClose can change it.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindClose(h));
  return names;
}

}  // namespace

TEST(FindFile, WildcardsMatchWithoutRegardToCaseInNameOrder) {
  TempDir dir;
  for (const char* name : {"b.xml", "A.XML", "c.xml.bak", "ab.txt", "x"}) WriteFileBytes(dir / name, "12345");
  std::filesystem::create_directory(dir / "Sub.xml");
  const std::string base = dir.path().string();
  using Names = std::vector<std::string>;
  struct Case {
    std::string pattern;
    Names expected;
  } cases[] = {
      {"\\*.xml", {"A.XML", "b.xml", "Sub.xml"}},
      {"\\?.XML", {"A.XML", "b.xml"}},
      {"\\a*", {"A.XML", "ab.txt"}},
      {"\\*.*", {".", "..", "A.XML", "ab.txt", "b.xml", "c.xml.bak", "Sub.xml", "x"}},
      {"\\*", {".", "..", "A.XML", "ab.txt", "b.xml", "c.xml.bak", "Sub.xml", "x"}},
      {"\\*.x*l", {"A.XML", "b.xml", "Sub.xml"}},
      {"\\X", {"x"}},
      {"\\*.qpd", {}},
  };
  // The pattern must cover the whole name: "*.xml" leaves out c.xml.bak. "*.*" also finds "x",
  // which has no dot, and a pattern without wildcards returns the stored spelling.
  for (const auto& c : cases) EXPECT_EQ(Find(base + c.pattern), c.expected) << c.pattern;
}

TEST(FindFile, EntryDataAndFailures) {
  TempDir dir;
  WriteFileBytes(dir / "data.bin", std::string(300, 'x'));
  std::filesystem::create_directory(dir / "folder");
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA((dir.path().string() + "\\DATA.BIN").c_str(), &data);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(data.cFileName, "data.bin");
  EXPECT_EQ(data.nFileSizeLow, 300u);
  EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  // FILETIME counts 100 ns steps from 1601, so the high half is nonzero for any present-day file.
  EXPECT_GT(data.ftLastWriteTime.dwHighDateTime, 0u);
  FindClose(h);
  h = FindFirstFileA((dir.path().string() + "/folder").c_str(), &data);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  FindClose(h);

  EXPECT_EQ(FindFirstFileA((dir.path().string() + "\\*.none").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A missing folder is told apart from a folder in which nothing matches.
  EXPECT_EQ(FindFirstFileA((dir.path().string() + "\\missing\\*.xml").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST(FindFile, PatternMatcher) {
  struct Case {
    const wchar_t* pattern;
    const wchar_t* name;
    bool matches;
  } cases[] = {
      {L"*", L"", true},      {L"?", L"", false},        {L"A*B", L"AXXB", true}, {L"A*B", L"AXXBC", false},
      {L"*AB", L"AAB", true}, {L"A?C", L"ABC", true},    {L"A?C", L"AC", false},  {L"**", L"X", true},
      {L"*.*", L"NODOT", true}, {L"*.X", L"A.B.X", true}, {L"A*A*A", L"AAAA", true}, {L"A*A*A", L"AA", false},
  };
  // A star may have to give back what it took: for "*AB" on "AAB" the first A is not followed by
  // B, so the match must restart at the second. "A*A*A" needs three separate letters, so "AA"
  // fails.
  for (const auto& c : cases) EXPECT_EQ(win::MatchesFilePattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}
