// The project-settings export: the workspace's standard lengths and systems as the
// "ProjectSettings" document, compared with documents written out by hand.
#include <gtest/gtest.h>

#include <string>

#include "ExchangeTestSupport.h"
#include "api/exchange/ProjectSettingsExport.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

// Sets the workspace's standard lengths and systems while it lives.
class ScopedProject {
 public:
  // The global settings are copied before the body changes them. The given systems replace the
  // whole list and keep their order, which the export follows.
  ScopedProject(int circular, int transfer, std::initializer_list<std::pair<const char*, const char*>> systems)
      : saved(MvAcMain::ProjSettings()) {
    MvProjectSettings& settings = MvAcMain::ProjSettings();
    settings.circularStandardLength = circular;
    settings.transferStandardLength = transfer;
    settings.systems.clear();
    for (const auto& [name, id] : systems) {
      MvContextSystem system;
      system.systemName = name;
      system.SetId(id);
      settings.systems.push_back(system);
    }
  }
  // A copy would restore the same settings a second time, at the end of its own life, and could
  // undo a later change.
  ScopedProject(const ScopedProject&) = delete;
  ScopedProject& operator=(const ScopedProject&) = delete;
  // As a destructor this also runs when an ASSERT leaves the test early, so the next test starts
  // from the old settings.
  ~ScopedProject() { MvAcMain::ProjSettings() = saved; }

 private:
  MvProjectSettings saved;
};

// The two systems share a name and differ in id. Both must appear, so systems are not merged by
// name, and the ampersand must be escaped in each.
TEST(ProjectSettingsExport, WritesLengthsAndEverySystemInListOrder) {
  ScopedProject project(1250, 3000, {{"A&B", "7"}, {"A&B", "8"}});
  TempDir dir;
  const std::string path = (dir / "settings.xml").string();
  ASSERT_TRUE(ExportProjectSettingsXml(path));
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<ProjectSettings version=\"1.0\">\r\n"
      "<Circular>\r\n"
      "<StandardLength>1250</StandardLength>\r\n"
      "</Circular>\r\n"
      "<Transfer>\r\n"
      "<StandardLength>3000</StandardLength>\r\n"
      "</Transfer>\r\n"
      "<SystemDefinitions>\r\n"
      "<SystemDefinition>\r\n"
      "<Name>A&amp;B</Name>\r\n"
      "<Id>7</Id>\r\n"
      "</SystemDefinition>\r\n"
      "<SystemDefinition>\r\n"
      "<Name>A&amp;B</Name>\r\n"
      "<Id>8</Id>\r\n"
      "</SystemDefinition>\r\n"
      "</SystemDefinitions>\r\n"
      "</ProjectSettings>";
  // The bytes are compared, so CR LF and the missing line end after the root's closing tag count
  // too.
  EXPECT_EQ(ReadFileBytes(path), expected);
  EXPECT_TRUE(exchangetest::XmlLintAccepts(path));
}

// A length of 0 is written as 0 and not left out. The empty container keeps separate opening and
// closing tags instead of one self-closing tag.
TEST(ProjectSettingsExport, WithoutSystemsTheContainerStandsOnTwoLines) {
  ScopedProject project(0, 2500, {});
  TempDir dir;
  const std::string path = (dir / "settings.xml").string();
  ASSERT_TRUE(ExportProjectSettingsXml(path));
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<ProjectSettings version=\"1.0\">\r\n"
      "<Circular>\r\n"
      "<StandardLength>0</StandardLength>\r\n"
      "</Circular>\r\n"
      "<Transfer>\r\n"
      "<StandardLength>2500</StandardLength>\r\n"
      "</Transfer>\r\n"
      "<SystemDefinitions>\r\n"
      "</SystemDefinitions>\r\n"
      "</ProjectSettings>";
  EXPECT_EQ(ReadFileBytes(path), expected);
  EXPECT_TRUE(exchangetest::XmlLintAccepts(path));
}

TEST(ProjectSettingsExport, AnUnwritableTargetFailsAndKeepsTheOldFile) {
  ScopedProject project(1250, 3000, {{"KX1", "1"}});
  TempDir dir;
  // The export must not create the missing folder; if it did, the count at the end would be 2.
  EXPECT_FALSE(ExportProjectSettingsXml((dir / "no such folder" / "settings.xml").string()));
  const auto old = exchangetest::UnreplaceableFile(dir.path());
  EXPECT_FALSE(ExportProjectSettingsXml(old.string()));
  EXPECT_EQ(ReadFileBytes(old), "old");
  // The old file is the one entry left, so neither failed call has left a temporary file or a new
  // folder behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
