/*
 * Storables are written to XML files in a temporary folder and read back, and the tests compare
 * either the exact bytes or the fields. When no root name is given, Store takes it from the class
 * registry, so the fixture registers the test classes before each test and destroys them
 * afterwards. ParseMultiple runs a list file through a style sheet first and reads the result in
 * the way Parse does. GetGenMergeXslPath supplies the path of that sheet from the path of the list
 * file, and its own tests need no registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestStorables.h"
#include "support/TestSupport.h"
#include "filing/MvXMLstorable.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::RunProcess;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// GoogleTest builds a new fixture object for each test, so every test works in its own folder
// object while the class registry is shared by the whole process.
class MvXMLstorableTest : public ::testing::Test {
 protected:
  // Destroying comes first because the registry is global: classes left from earlier code in the
  // same process would otherwise be registered a second time.
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    RegisterTestStorables();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  TempDir dir;
};

// Each value exercises one conversion: the ampersand must be escaped, the single byte E4 must
// become two bytes in UTF-8, and the point has a fraction and a negative number.
TestPipe SamplePipe() {
  TestPipe pipe;
  pipe.name = "A&B \xE4";  // a-umlaut in the ANSI code page
  pipe.diameter = 125;
  pipe.start = AcGePoint3d(1, 2.5, -3);
  pipe.direction = AcGeVector3d(0, 0, 1);
  return pipe;
}

TEST_F(MvXMLstorableTest, StoreWritesUtf8WithoutWhiteSpaceOrAttributes) {
  TestPipe pipe = SamplePipe();
  // No root name is passed, so the root element gets the registered class name, TestPipe.
  ASSERT_TRUE(pipe.Store(PathOf("pipe.xml").c_str(), nullptr));
  // The elements follow the order of the exchanges in TestPipe::Serialize. The only line breaks
  // are the one after the declaration and the one at the end of the file.
  EXPECT_EQ(ReadFileBytes(dir / "pipe.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TestPipe><name>A&amp;B \xC3\xA4</name><diameter>125</diameter>"
            "<start>1,2.5,-3</start><direction>0,0,1</direction></TestPipe>\n");
}

TEST_F(MvXMLstorableTest, StoreNestsVectorsAndListsInTheirLayouts) {
  TestNetwork network;
  network.title = "n";
  network.sizes = {100, 0.1};
  network.notes = {"x", ""};
  network.corners = {AcGePoint3d(1, 2, 3)};
  network.pipes.resize(1);
  network.branches.resize(1);
  network.spares.resize(1);
  ASSERT_TRUE(network.Store(PathOf("net.xml").c_str(), "Net"));
  // This is what a default pipe looks like: an empty string gives a self-closing element, while
  // zero numbers and points are still written out.
  const std::string pipe =
      "<name/><diameter>0</diameter><start>0,0,0</start><direction>0,0,0</direction>";
  // ExchangeVector puts a named element around items named by their type. ExchangeList with a null
  // name puts the TestPipe elements straight below the root, and ExchangeListElement takes both
  // the outer and the item name from the caller.
  EXPECT_EQ(ReadFileBytes(dir / "net.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Net><title>n</title>"
            "<sizes><double>100</double><double>0.1</double></sizes>"
            "<notes><string>x</string><string/></notes>"
            "<corners><AcGePoint3d>1,2,3</AcGePoint3d></corners>"
            "<pipes><TestPipe>" + pipe + "</TestPipe></pipes>"
            "<TestPipe>" + pipe + "</TestPipe>"
            "<spares><spare>" + pipe + "</spare></spares></Net>\n");
}

TEST_F(MvXMLstorableTest, ParseWithoutRootReadsWhatStoreWrote) {
  TestNetwork network;
  network.title = "Supply \xE4";
  network.sizes = {1234567, 0.1, -2};
  network.notes = {"a", "", "c"};
  network.corners = {AcGePoint3d(1, 2, 3), AcGePoint3d(-1, 0.5, 7)};
  network.pipes = {SamplePipe(), TestPipe()};
  network.branches = {SamplePipe()};
  network.spares = {TestPipe(), SamplePipe()};
  // The root name is arbitrary on purpose, because Parse without a root name must accept whatever
  // the document element is called.
  ASSERT_TRUE(network.Store(PathOf("net.xml").c_str(), "Anything"));

  TestNetwork read;
  // The value 9 is there beforehand to show whether reading replaces or extends the vector.
  read.sizes = {9};
  ASSERT_TRUE(read.Parse(PathOf("net.xml").c_str(), nullptr));
  EXPECT_EQ(read.title, network.title);
  // Six significant digits only, appended to what the vector held.
  EXPECT_EQ(read.sizes, (std::vector<double>{9, 1.23457e+06, 0.1, -2}));
  // The empty string in the middle has to survive as an item of its own, or "c" would move up one
  // place.
  EXPECT_EQ(read.notes, network.notes);
  ASSERT_EQ(read.corners.size(), 2u);
  EXPECT_EQ(read.corners[1].z, 7);
  // TestPipe compares the name and every coordinate, so this also proves that the UTF-8 text came
  // back as the single byte E4.
  EXPECT_EQ(read.pipes, network.pipes);
  EXPECT_EQ(read.branches, network.branches);
  EXPECT_EQ(read.spares, network.spares);
}

TEST_F(MvXMLstorableTest, ParseWithTheStoredRootNameFindsNoSuchChild) {
  TestPipe pipe = SamplePipe();
  ASSERT_TRUE(pipe.Store(PathOf("pipe.xml").c_str(), "Pipes"));
  TestPipe read;
  // Parse looks for a given root name among the children of the document element, not at the
  // document element itself. Here "Pipes" is the document element and its children are name,
  // diameter, start and direction, so nothing matches.
  EXPECT_FALSE(read.Parse(PathOf("pipe.xml").c_str(), "Pipes"));
  EXPECT_TRUE(read.name.empty());
}

TEST_F(MvXMLstorableTest, ParseWithRootNameReadsThatChildOfAnyDocumentElement) {
  // The point and the direction are left out. Parse still succeeds, because TestPipe::Serialize
  // ignores the results of the single exchanges and returns true.
  WriteFileBytes(dir / "doc.xml",
                 "<Whatever><Other/><TestPipe><name>p</name><diameter>80</diameter></TestPipe>"
                 "</Whatever>");
  TestPipe read;
  ASSERT_TRUE(read.Parse(PathOf("doc.xml").c_str(), "TestPipe"));
  EXPECT_EQ(read.name, "p");
  EXPECT_EQ(read.diameter, 80);
}

TEST_F(MvXMLstorableTest, ParseFailsOnMissingOrBrokenFiles) {
  // The element b is never closed, so the text is not well-formed XML.
  WriteFileBytes(dir / "broken.xml", "<a><b></a>");
  TestPipe read;
  EXPECT_FALSE(read.Parse(PathOf("missing.xml").c_str(), nullptr));
  EXPECT_FALSE(read.Parse(PathOf("broken.xml").c_str(), nullptr));
}

TEST_F(MvXMLstorableTest, StoreWritesNothingForAnEmptyNameOrAFailedSerialize) {
  TestPipe pipe;
  EXPECT_FALSE(pipe.Store("", nullptr));
  EXPECT_FALSE(pipe.Store(nullptr, nullptr));
  // TestRefusing exchanges a text before it returns false, so there is already content when Store
  // learns of the failure. The file must still not appear.
  TestRefusing refusing;
  EXPECT_FALSE(refusing.Store(PathOf("refused.xml").c_str(), nullptr));
  EXPECT_FALSE(std::filesystem::exists(dir / "refused.xml"));
  // The whole folder is checked, so a leftover under another name would be noticed too.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(MvXMLstorableTest, StoreWithoutRootOrClassMakesTheFirstElementTheRoot) {
  MvObjectClass::DestroyClasses();  // no descriptor: the class name is unknown
  TestPipe pipe;
  pipe.name = "p";
  // The first exchange becomes the document element; the next one at that level is
  // refused by the DOM.
  EXPECT_THROW(pipe.Store(PathOf("pipe.xml").c_str(), nullptr), _com_error);
  // The exception leaves Store before a file has been created.
  EXPECT_FALSE(std::filesystem::exists(dir / "pipe.xml"));
}

// The sheet turns a list element into a TestNetwork. Sizes keep the order of the file elements,
// while notes are sorted by name, so the two vectors show whether sorting took place.
const char kMergeSheet[] =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:template match=\"/list\"><TestNetwork><title><xsl:value-of select=\"@title\"/>"
    "</title><sizes><xsl:for-each select=\"file\"><double><xsl:value-of select=\"@size\"/>"
    "</double></xsl:for-each></sizes><notes><xsl:for-each select=\"file\">"
    "<xsl:sort select=\"@name\"/><string><xsl:value-of select=\"@name\"/></string>"
    "</xsl:for-each></notes></TestNetwork></xsl:template></xsl:stylesheet>";
// The names are out of order for the sort, and the last size is empty to cover a number element
// without text.
const char kListFile[] =
    "<list title=\"merged\"><file name=\"b\" size=\"2\"/><file name=\"a\" size=\"1.5\"/>"
    "<file name=\"c\" size=\"\"/></list>";

TEST_F(MvXMLstorableTest, ParseMultipleReadsWhatXsltprocMakesOfTheSameFiles) {
  WriteFileBytes(dir / "gen_files.xml", kListFile);
  WriteFileBytes(dir / "Gen_merge.xsl", kMergeSheet);
  std::string sheet;
  // The path comes back with backslashes even for a folder written with slashes, so ParseMultiple
  // must also find the sheet in that form.
  GetGenMergeXslPath(PathOf("gen_files.xml"), sheet);
  TestNetwork merged;
  ASSERT_TRUE(merged.ParseMultiple(PathOf("gen_files.xml").c_str(), sheet.c_str(), nullptr));

  // The same two files go through xsltproc as a reference. The --nonet option keeps it from
  // fetching anything over the network.
  const auto run = RunProcess("/usr/bin/xsltproc",
                              {"--nonet", "-o", PathOf("out.xml"), PathOf("Gen_merge.xsl"),
                               PathOf("gen_files.xml")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  TestNetwork reference;
  // The reference is read by Parse into the same class, so a difference in the fields points to
  // the transformation and not to the reading.
  ASSERT_TRUE(reference.Parse(PathOf("out.xml").c_str(), nullptr));

  EXPECT_EQ(merged.title, "merged");
  EXPECT_EQ(merged.title, reference.title);
  // The sizes are 2 for b and 1.5 for a, in list order. The empty size of c becomes an empty
  // double element, which adds no item.
  EXPECT_EQ(merged.sizes, (std::vector<double>{2, 1.5}));
  EXPECT_EQ(merged.sizes, reference.sizes);
  EXPECT_EQ(merged.notes, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(merged.notes, reference.notes);
}

TEST_F(MvXMLstorableTest, ParseMultipleWithAMissingFileReadsNothing) {
  // This file would be readable without any style sheet, so the empty title at the end shows that
  // a missing sheet is not simply passed over.
  WriteFileBytes(dir / "gen_files.xml", "<TestNetwork><title>plain</title></TestNetwork>");
  WriteFileBytes(dir / "Gen_merge.xsl", kMergeSheet);
  TestNetwork network;
  EXPECT_FALSE(network.ParseMultiple(PathOf("gen_files.xml").c_str(),
                                     PathOf("missing.xsl").c_str(), nullptr));
  EXPECT_FALSE(network.ParseMultiple(PathOf("missing.xml").c_str(),
                                     PathOf("Gen_merge.xsl").c_str(), nullptr));
  EXPECT_TRUE(network.title.empty());
}

TEST_F(MvXMLstorableTest, ParseMultipleRaisesWhenTheStyleSheetDoesNotCompile) {
  WriteFileBytes(dir / "gen_files.xml", kListFile);
  // The sheet is well-formed XML, but "((" is not a valid XPath expression. It therefore loads and
  // fails only on compiling, which raises an exception where a missing file merely returns false.
  WriteFileBytes(dir / "bad.xsl",
                 "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/"
                 "Transform\"><xsl:template match=\"/\"><xsl:value-of select=\"((\"/></xsl:template>"
                 "</xsl:stylesheet>");
  TestNetwork network;
  EXPECT_THROW(network.ParseMultiple(PathOf("gen_files.xml").c_str(), PathOf("bad.xsl").c_str(),
                                     nullptr),
               _com_error);
}

TEST_F(MvXMLstorableTest, ParseMultipleWritesNoFileFromTheStyleSheet) {
  WriteFileBytes(dir / "gen_files.xml", kListFile);
  const std::string target = PathOf("written.txt");
  // The sheet uses the EXSLT document element, which asks the processor to write a second output
  // file at the target path.
  WriteFileBytes(dir / "write.xsl",
                 "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/"
                 "Transform\" xmlns:exsl=\"http://exslt.org/common\" "
                 "extension-element-prefixes=\"exsl\"><xsl:template match=\"/\">"
                 "<exsl:document href=\"" + target + "\"><x/></exsl:document><TestNetwork/>"
                 "</xsl:template></xsl:stylesheet>");
  TestNetwork network;
  try {
    network.ParseMultiple(PathOf("gen_files.xml").c_str(), PathOf("write.xsl").c_str(), nullptr);
  } catch (const _com_error&) {
    // Refusing the whole transformation is as good as refusing the write.
  }
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(MvXMLstorableTest, ExternalEntitiesAreNeverExpanded) {
  // The marker text stands in a file of its own, so it can reach a pipe only if the parser opens
  // that file. One document refers to it as an external entity, the other as an external DTD.
  WriteFileBytes(dir / "secret.txt", "SECRET");
  WriteFileBytes(dir / "entity.xml",
                 "<!DOCTYPE TestPipe [<!ENTITY s SYSTEM \"file://" + PathOf("secret.txt") +
                     "\">]><TestPipe><name>&s;</name></TestPipe>");
  WriteFileBytes(dir / "dtd.xml", "<!DOCTYPE TestPipe SYSTEM \"" + PathOf("secret.txt") +
                                      "\"><TestPipe><name>plain</name></TestPipe>");
  for (const char* file : {"entity.xml", "dtd.xml"}) {
    TestPipe pipe;
    // Parse may refuse such a document or accept it. Only when it accepts is there a name to
    // check.
    if (pipe.Parse(PathOf(file).c_str(), nullptr)) {
      EXPECT_EQ(pipe.name.find("SECRET"), std::string::npos) << file;
    }
  }
}

struct XslPathCase {
  const char* path;
  const char* expected;
};

TEST(GetGenMergeXslPath, KeepsDriveAndFolderWithBackslashes) {
  // Slashes turn into backslashes, and the file name after the last separator, or after a bare
  // drive, is replaced. A path ending in a separator has no file name and simply gets the new one
  // appended.
  const XslPathCase cases[] = {
      {"C:/d/gen_files.xml", "C:\\d\\Gen_merge.xsl"},
      {"C:\\Data\\Db/se/gen_files.xml", "C:\\Data\\Db\\se\\Gen_merge.xsl"},
      {"/srv/db/gen_files.xml", "\\srv\\db\\Gen_merge.xsl"},
      {"gen_files.xml", "Gen_merge.xsl"},
      {"C:gen_files.xml", "C:Gen_merge.xsl"},
      {"C:/d/", "C:\\d\\Gen_merge.xsl"},
  };
  for (const auto& c : cases) {
    // The old text shows that the result is overwritten and not extended.
    std::string result = "old";
    GetGenMergeXslPath(c.path, result);
    EXPECT_EQ(result, c.expected) << c.path;
  }
}

TEST(GetGenMergeXslPath, RefusesFoldersOf256CharactersOrMore) {
  // A refused path must clear the result, so it starts with text that would otherwise remain.
  std::string result = "old";
  // "C:" + "/" + name + "/" is 256 characters with a name of 252.
  GetGenMergeXslPath("C:/" + std::string(252, 'f') + "/x.xml", result);
  EXPECT_EQ(result, "");
  // One character less gives 2 + 1 + 251 + 1 = 255, the longest folder that is accepted.
  GetGenMergeXslPath("C:/" + std::string(251, 'f') + "/x.xml", result);
  EXPECT_EQ(result, "C:\\" + std::string(251, 'f') + "\\Gen_merge.xsl");
}

}  // namespace
