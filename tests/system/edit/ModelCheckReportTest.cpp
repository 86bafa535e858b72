// The model-check report, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "system/edit/ModelCheckReport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;

// Writes lists of issues with WriteModelCheckReportFile into a temporary folder and compares the
// bytes read back with literal text. The fixture holds the target path, Issue builds an entry and
// Written does the write and the reading back. One test passes the written file to xmllint. The
// last one moves the path to a name that cannot be written and expects the earlier content to
// survive.
class ModelCheckReport : public ::testing::Test {
 protected:
  std::string Written(const ModelCheckIssueList& issues) {
    EXPECT_TRUE(WriteModelCheckReportFile(issues, path.string()));
    return ReadFileBytes(path);
  }
  // Leaves the name and the element references at their defaults, hence the empty Name element in
  // the expected texts; a test that needs references adds them afterwards.
  static ModelCheckIssue Issue(std::string description, double x, double y, double z) {
    ModelCheckIssue issue;
    issue.category = "3";
    issue.description = std::move(description);
    issue.x = x;
    issue.y = y;
    issue.z = z;
    return issue;
  }

  TempDir dir;
  // Must stay declared after dir, which its initializer uses.
  std::filesystem::path path = dir / "report.xml";
};

constexpr char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Report>";

TEST_F(ModelCheckReport, AnEmptyListGivesTheDeclarationAndTheRootOnly) {
  // The text ends right at the closing root tag, with no line break after it.
  EXPECT_EQ(Written({}), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Report>\r\n</Report>");
}

TEST_F(ModelCheckReport, AnIssueIsWrittenLineByLine) {
  ModelCheckIssue issue = Issue("Unconnected edge [Duct]", 1250, 300.5, 0);
  EXPECT_EQ(Written({issue}), std::string(kHead) +
                                  "\r\n<Issue>"
                                  "\r\n<Category>3</Category>"
                                  "\r\n<Name></Name>"
                                  "\r\n<Description>Unconnected edge [Duct]</Description>"
                                  "\r\n<Position x=\"1250\" y=\"300.5000\" z=\"0\"/>"
                                  "\r\n<ElementRefs>"
                                  "\r\n</ElementRefs>"
                                  "\r\n</Issue>"
                                  "\r\n</Report>");

  // The single byte E9 comes out as C3 A9, its UTF-8 form. A coordinate that is whole at four
  // decimals loses its fraction, so 12.00004 gives 12 and -0.00004 gives -0 with its sign kept,
  // while 12.5 gives 12.5000.
  issue = Issue("A & B < C \xE9", -0.00004, 12.00004, 12.5);
  issue.elementRefs = {{"", "16"}, {"", "1F"}};
  EXPECT_EQ(Written({issue}), std::string(kHead) +
                                  "\r\n<Issue>"
                                  "\r\n<Category>3</Category>"
                                  "\r\n<Name></Name>"
                                  "\r\n<Description>A &amp; B &lt; C \xC3\xA9</Description>"
                                  "\r\n<Position x=\"-0\" y=\"12\" z=\"12.5000\"/>"
                                  "\r\n<ElementRefs>"
                                  "\r\n<ElementRef drawing=\"\" handle=\"16\"/>"
                                  "\r\n<ElementRef drawing=\"\" handle=\"1F\"/>"
                                  "\r\n</ElementRefs>"
                                  "\r\n</Issue>"
                                  "\r\n</Report>");
}

TEST_F(ModelCheckReport, AReportWithEveryFeatureIsWellFormed) {
  if (!std::filesystem::exists("/usr/bin/xmllint")) GTEST_SKIP() << "xmllint missing";
  ModelCheckIssue first = Issue("Remote connection, Distance 12.5 [\"Duct\"] & 'x' <y> \xE9", 1, 2, 3);
  first.elementRefs = {{"", "16"}, {"", "17"}};
  ModelCheckIssue second = Issue("", 0, 0, 0);
  // Only the file left at path matters here, so the returned text is dropped.
  Written({first, second});
  const auto result = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", path.string()});
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

// A report whose name leaves no room for the temporary file beside it (the longest name
// the file system takes) cannot be written, whoever runs the test.
TEST_F(ModelCheckReport, AReportThatCannotBeWrittenLeavesTheOldOne) {
  // At 250 characters the name itself can still be created, but anything more than five characters
  // added to it passes a limit of 255.
  path = dir / std::string(250, 'r');
  aerodux::test::WriteFileBytes(path, "old report");
  EXPECT_FALSE(WriteModelCheckReportFile({Issue("new", 0, 0, 0)}, path.string()));
  EXPECT_EQ(ReadFileBytes(path), "old report");
  EXPECT_FALSE(WriteModelCheckReportFile({}, (dir / "missing" / "report.xml").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
