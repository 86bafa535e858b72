/*
 * A small record is saved to disk and checked byte for byte, by xmllint and by loading it again.
 * The layout has a price: the line break before a closing tag becomes part of the text, which
 * string reads keep and number reads ignore. The remaining tests cover failing loads and saves,
 * which must leave the loaded document or the target file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXWriter.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// The string becomes a child element and the double an attribute of R, whatever their order here.
// The entered elements add an empty one two levels deep.
std::string SaveRecord(const std::filesystem::path& file) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  std::string s = "12.5";
  double d = 0.1;
  writer.ExchangeValue(s, "s");
  writer.ExchangeDouble(d, "d");
  writer.Enter("list");
  writer.Enter("e");
  writer.Leave("e");
  writer.Leave("list");
  EXPECT_TRUE(writer.Save(file.c_str()));
  return ReadFileBytes(file);
}

TEST(MvXMLfilerXFile, SavedFileHasDeclarationCrLfAndOneSpaceIndent) {
  TempDir dir;
  EXPECT_EQ(SaveRecord(dir / "r.xml"),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
            " <R d=\"0.1\">\r\n"
            "  <s>12.5\r\n"
            "  </s>\r\n"
            "  <list>\r\n"
            "   <e/>\r\n"
            "  </list>\r\n"
            " </R>");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(MvXMLfilerXFile, XmllintAcceptsASavedFile) {
  if (!std::filesystem::exists("/usr/bin/xmllint")) GTEST_SKIP() << "xmllint missing";
  TempDir dir;
  SaveRecord(dir / "r.xml");
  const auto result = RunProcess("/usr/bin/xmllint", {"--noout", (dir / "r.xml").string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(MvXMLfilerXFile, LoadedStringKeepsTheLineBreakButReadsAsNumber) {
  TempDir dir;
  SaveRecord(dir / "r.xml");
  MvXMLfilerXLoader loader;
  ASSERT_TRUE(loader.Load((dir / "r.xml").c_str()));
  EXPECT_EQ(loader.GetCurrentName(), "R");
  // Reading an element consumes it, so a second loader reads s as a string and leaves it in the
  // first one for the number read.
  MvXMLfilerXLoader again;
  ASSERT_TRUE(again.Load((dir / "r.xml").c_str()));
  std::string text;
  EXPECT_TRUE(again.ExchangeValue(text, "s"));
  // The two blanks are the indentation of the closing tag of s.
  EXPECT_EQ(text, "12.5\r\n  ");
  double value = 0;
  EXPECT_TRUE(loader.ExchangeDouble(value, "s"));
  EXPECT_DOUBLE_EQ(value, 12.5);
  EXPECT_TRUE(loader.ExchangeDouble(value, "d"));
  EXPECT_DOUBLE_EQ(value, 0.1);
}

TEST(MvXMLfilerXFile, LoadFailsOnMissingAndEmptyFilesAndKeepsTheDocument) {
  TempDir dir;
  WriteFileBytes(dir / "empty.xml", "");
  MvXMLfilerXLoader loader;
  loader.LoadText("<kept/>");
  EXPECT_FALSE(loader.Load((dir / "missing.xml").c_str()));
  EXPECT_FALSE(loader.Load((dir / "empty.xml").c_str()));
  EXPECT_FALSE(loader.Load(dir.path().c_str()));  // a folder
  EXPECT_FALSE(loader.Load(nullptr));
  EXPECT_EQ(loader.GetCurrentName(), "kept");
}

TEST(MvXMLfilerXFile, LoadFindsTheFileByAModulePath) {
  TempDir dir;
  std::filesystem::create_directory(dir / "Db");
  WriteFileBytes(dir / "Db" / "x.xml", "<x/>");
  MvXMLfilerXLoader loader;
  // The path has a backslash and the wrong case in both folder and file name, and Load must still
  // find Db/x.xml.
  const std::string modulePath = dir.path().string() + "\\db\\X.XML";
  ASSERT_TRUE(loader.Load(modulePath.c_str()));
  EXPECT_EQ(loader.GetCurrentName(), "x");
}

TEST(MvXMLfilerXFile, FailedSaveKeepsTheTarget) {
  TempDir dir;
  const auto target = dir / "keep.xml";
  WriteFileBytes(target, "old contents");
  // Without a root name there is nothing to save, and Save must notice this before it touches the
  // target.
  MvXMLfilerXWriter empty;  // no document
  EXPECT_FALSE(empty.Save(target.c_str()));
  EXPECT_EQ(ReadFileBytes(target), "old contents");

  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  EXPECT_FALSE(writer.Save((dir / "no such folder" / "r.xml").c_str()));
  EXPECT_FALSE(writer.Save(""));
  EXPECT_FALSE(writer.Save(nullptr));
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(writer.Save((dir / "folder").c_str()));  // a folder cannot be replaced
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  // The two entries are keep.xml and the folder, so the failed saves left no temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            2);
  // The failed attempts do not spoil the writer: the same document can still be saved elsewhere.
  EXPECT_TRUE(writer.Save(target.c_str()));
  EXPECT_EQ(ReadFileBytes(target), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n <R/>");
}

}  // namespace
