/*
 * Tests the text and file helpers: conversion between narrow Windows-1252 text and wide text, new
 * GUID strings, the check for a readable file and the listing of a folder by pattern. The file
 * tests work in temporary folders and cover both forward and backward slashes in paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

TEST(TextConversion, GoesThroughCodePage1252) {
  EXPECT_EQ(ToWideString("abc"), L"abc");
  // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
  // two apart.
  EXPECT_EQ(ToWideString("\xE5\xE4\xF6 \x80"), L"\u00E5\u00E4\u00F6 \u20AC");
  EXPECT_EQ(ToWideString(""), L"");
  // The explicit length puts a zero inside the string; the conversion ends there, and "cd" is
  // lost.
  EXPECT_EQ(ToWideString(std::string("ab\0cd", 5)), L"ab");
  EXPECT_EQ(ToNarrowString(L"\u00E5\u00E4\u00F6 \u20AC"), "\xE5\xE4\xF6 \x80");
  EXPECT_EQ(ToNarrowString(std::wstring(L"ab\0cd", 5)), "ab");
  EXPECT_EQ(ToNarrowString(L""), "");
}

TEST(TextConversion, UnmappableCharactersNeverBecomeSeparators) {
  // Look-alikes of '\', '/' and '.' that Windows-1252 lacks.
  EXPECT_EQ(ToNarrowString(L"a\uFF3Cb\u2215c\u2024d\u0100"), "a?b?c?d?");
}

TEST(TextConversion, SingleCharacters) {
  EXPECT_EQ(ToNarrowChar(L'\0'), '\0');
  EXPECT_EQ(ToWideChar('\0'), L'\0');
  EXPECT_EQ(ToNarrowChar(L'\u20AC'), '\x80');
  EXPECT_EQ(ToWideChar('\x80'), L'\u20AC');
  EXPECT_EQ(ToNarrowChar(L'\u4E2D'), '?');
  EXPECT_EQ(ToWideChar('A'), L'A');
}

TEST(NewGuidString, RegistryFormUpperCaseAndFresh) {
  const std::regex form("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$");
  const std::string first = NewGuidString();
  const std::string second = NewGuidString();
  // Two braces, 32 hexadecimal digits and four hyphens make 38 characters.
  EXPECT_EQ(first.size(), 38u);
  EXPECT_TRUE(std::regex_match(first, form)) << first;
  EXPECT_TRUE(std::regex_match(second, form)) << second;
  EXPECT_NE(first, second);
}

TEST(FileExists, OnlyReadableFiles) {
  aerodux::test::TempDir dir;
  aerodux::test::WriteFileBytes(dir / "a.txt", "x");
  EXPECT_TRUE(FileExists((dir / "a.txt").c_str()));
  EXPECT_FALSE(FileExists(nullptr));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists((dir / "missing.txt").c_str()));
  // A folder exists but is not a file, so the answer is false.
  EXPECT_FALSE(FileExists(dir.path().c_str()));
  // Paths built with backslashes, as the module builds them.
  std::string backslashed = dir.path().string() + "\\a.txt";
  EXPECT_TRUE(FileExists(backslashed.c_str()));
}

TEST(ListFiles, AppendsMatchesAfterWhatTheListHeld) {
  aerodux::test::TempDir dir;
  for (const char* name : {"b.qpd", "A.QPD", "c.txt"}) aerodux::test::WriteFileBytes(dir / name, "x");
  std::filesystem::create_directory(dir / "sub.qpd");
  const std::string folder = dir.path().string();
  std::vector<std::string> files{"kept"};
  // The pattern ignores case, so "A.QPD" matches too. The entry already in the list stays in
  // front.
  EXPECT_TRUE(ListFiles("*.qpd", files, folder));
  // Folders that match are listed like files.
  EXPECT_EQ(files, (std::vector<std::string>{"kept", folder + "\\A.QPD", folder + "\\b.qpd", folder + "\\sub.qpd"}));
  // Finding no match and finding no folder both return false and leave the list as it was, which
  // the size of 4 confirms.
  EXPECT_FALSE(ListFiles("*.none", files, folder));
  EXPECT_FALSE(ListFiles("*", files, folder + "\\missing"));
  EXPECT_EQ(files.size(), 4u);
}

}  // namespace
