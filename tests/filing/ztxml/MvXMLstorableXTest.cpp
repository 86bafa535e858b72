/*
 * These tests drive a small record through the storable base class: one Serialize method both
 * writes and reads the members, depending on the filer it is handed. Store and Parse go through a
 * file, while SerializeElement works on a writer or loader that the test holds itself, which
 * allows a record inside a larger document. The class registry is global state, so the fixture
 * rebuilds it around each test. Files go into the fixture's own temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing/MvXMLfilerX.h"
#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXWriter.h"
#include "filing/MvXMLstorableX.h"
#include "object/MvObjectClass.h"
#include "support/TestSupport.h"

// A record with a string and a double; Serialize fails when asked to.
class TestRecord : public MvXMLstorableX {
 public:
  MV_DECLARE_CLASS(TestRecord)

  bool Serialize(MvXMLfilerX* filer) override {
    // The string becomes a child element and the double an attribute, so d appears before s in the
    // written text although s is exchanged first.
    filer->ExchangeValue(s, "s");
    filer->ExchangeDouble(d, "d");
    // The flag is looked at only after both values were exchanged, so a failing record has already
    // passed its data to the filer.
    return !fail;
  }

  std::string s;
  double d = 0;
  bool fail = false;
};

MV_DEFINE_CLASS(TestRecord, "TestRecord", "MvXMLstorableX")

namespace {

class MvXMLstorableXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is emptied first so that nothing left from elsewhere mixes in. TestRecord names
    // its parent only by a string, so the hierarchy is built last, after all three classes are
    // registered.
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    MvXMLstorableX::ClassInit();
    TestRecord::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }

  aerodux::test::TempDir dir_;
};

TEST_F(MvXMLstorableXTest, RegisteredBelowMvObject) {
  MvXMLstorableX storable;
  ASSERT_NE(storable.IsA(), nullptr);
  EXPECT_EQ(storable.IsA()->GetName(), "MvXMLstorableX");
  EXPECT_EQ(storable.IsA()->GetParent()->GetName(), "MvObject");
  EXPECT_TRUE(storable.IsKindOf(MvObject::Desc()));
  EXPECT_TRUE(storable.Serialize(nullptr));
  TestRecord record;
  EXPECT_TRUE(record.IsKindOf(MvXMLstorableX::Desc()));
  EXPECT_EQ(MvXMLstorableX::Cast(static_cast<MvObject*>(&record)), &record);
}

TEST_F(MvXMLstorableXTest, StoreAndParseUnderTheClassName) {
  TestRecord record;
  record.s = "text & more";
  record.d = 2.5;
  const auto file = dir_ / "record.xml";
  ASSERT_TRUE(record.Store(file.c_str(), nullptr));
  EXPECT_EQ(aerodux::test::ReadFileBytes(file),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
            " <TestRecord d=\"2.5\">\r\n"
            "  <s>text &amp; more\r\n"
            "  </s>\r\n"
            " </TestRecord>");
  TestRecord read;
  ASSERT_TRUE(read.Parse(file.c_str(), nullptr));
  // The file is written indented, which puts the end tag of s on a line of its own; that line
  // break and the two blanks come back as part of the text.
  EXPECT_EQ(read.s, "text & more\r\n  ");  // the line break before the closing tag stays
  EXPECT_DOUBLE_EQ(read.d, 2.5);
}

TEST_F(MvXMLstorableXTest, ParseWithAnElementNameLooksBelowTheRoot) {
  TestRecord record;
  record.d = 4;
  const auto file = dir_ / "named.xml";
  ASSERT_TRUE(record.Store(file.c_str(), "Outer"));
  TestRecord read;
  EXPECT_FALSE(read.Parse(file.c_str(), "Outer"));  // the root has no child "Outer"
  EXPECT_FALSE(read.Parse((dir_ / "missing.xml").c_str(), nullptr));

  // This builds the layout a named Parse needs: a root "Outer" with the record as its child. The
  // null name makes the element take the class name.
  MvXMLfilerXWriter writer;
  writer.SetRootName("Outer");
  EXPECT_TRUE(SerializeElement(&writer, &record, nullptr));  // element "TestRecord"
  ASSERT_TRUE(writer.Save(file.c_str()));
  EXPECT_TRUE(read.Parse(file.c_str(), "TestRecord"));
  EXPECT_DOUBLE_EQ(read.d, 4);
}

TEST_F(MvXMLstorableXTest, TruncatedRecordDoesNotParse) {
  TestRecord record;
  record.s = "x";
  const auto file = dir_ / "cut.xml";
  ASSERT_TRUE(record.Store(file.c_str(), nullptr));
  std::string bytes = aerodux::test::ReadFileBytes(file);
  // Four bytes less turn the closing TestRecord tag into one that breaks off after "TestRec".
  bytes.resize(bytes.size() - 4);  // the end tag of the root is cut off
  aerodux::test::WriteFileBytes(file, bytes);
  TestRecord read;
  EXPECT_FALSE(read.Parse(file.c_str(), nullptr));
}

TEST_F(MvXMLstorableXTest, RecordAsTextInsideADrawing) {
  TestRecord record;
  record.s = "a\nb";
  record.d = 0.1;
  MvXMLfilerXWriter writer;
  writer.SetRootName("DG");
  ASSERT_TRUE(SerializeElement(&writer, &record, "Rec"));
  std::string text;
  ASSERT_TRUE(writer.GetDocumentText(text));
  // The document text is compact and has no declaration. The line feed is written as a character
  // reference and no blanks are added, so s reads back exactly, unlike from an indented file.
  EXPECT_EQ(text, "<DG><Rec d=\"0.1\"><s>a&#xA;b</s></Rec></DG>");
  MvXMLfilerXLoader loader;
  loader.LoadText(text.c_str());
  TestRecord read;
  EXPECT_TRUE(SerializeElement(&loader, &read, "Rec"));
  EXPECT_EQ(read.s, "a\nb");
  EXPECT_DOUBLE_EQ(read.d, 0.1);
  // A successful read uses the element up, so a second read of the same name finds nothing;
  // repeated elements can be read one after another this way.
  EXPECT_FALSE(SerializeElement(&loader, &read, "Rec"));  // consumed
}

TEST_F(MvXMLstorableXTest, FailuresSaveNothing) {
  TestRecord record;
  EXPECT_FALSE(record.Store("", nullptr));
  EXPECT_FALSE(record.Store(nullptr, nullptr));
  // The path is valid here, so only the result of Serialize can stop the file from being created.
  record.fail = true;
  const auto file = dir_ / "failed.xml";
  EXPECT_FALSE(record.Store(file.c_str(), nullptr));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(record.ParseMultiple("data.xml", "merge.xsl", "TestRecord"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

}  // namespace
