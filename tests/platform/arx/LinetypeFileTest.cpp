// Linetype files of the host's LIN syntax loaded into a drawing's linetype table, and the
// XOR rule of the temporary vectors.
#include <gtest/gtest.h>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcEdGrDraw.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

// Loads a small LIN text into a fresh database with loadLineTypeFile and checks which linetype
// records appear. The fixture writes the text to a temporary directory for each test, a wildcard
// pattern chooses the definitions, and Record looks the results up by name. The text mixes both
// line endings, spaces around names and numbers, a header without a pattern, an empty pattern and
// a name the drawing already has. The last test stands apart: it works on the global list of
// temporary vectors, so it clears that list before and after.
const char kFile[] =
    ";; comment lines and blank lines are skipped\r\n"
    "\r\n"
    "*DASHED,Dashed __ __ __\r\n"
    "A,12.7,-6.35\r\n"
    "*DASHDOT , Dash dot __ . __ .\n"
    "A, 10, -2.5, 0, -2.5\n"
    "*NOPATTERN,Has no pattern line\n"
    "*SOLIDLINE,Solid\n"
    "A,\n"
    "*Continuous,Another continuous\n"
    "A,5,-5\n";

class LinetypeFile : public ::testing::Test {
 protected:
  LinetypeFile() { WriteFileBytes(dir / "test.lin", kFile); }

  // The record of the name, or null (the caller closes it).
  AcDbLinetypeTableRecord* Record(const wchar_t* name) {
    // The table is closed here but the record stays open for read. It starts as null, which is
    // what a name missing from the table gives back.
    AcDbLinetypeTable* table = nullptr;
    db.getSymbolTable(table, AcDb::kForRead);
    AcDbLinetypeTableRecord* record = nullptr;
    table->getAt(name, record, AcDb::kForRead);
    table->close();
    return record;
  }
  // Returned by value, so a c_str() taken from it holds only until the end of the calling
  // statement.
  std::wstring File() const { return (dir / "test.lin").wstring(); }

  TempDir dir;
  AcDbDatabase db{true, true};
};

TEST_F(LinetypeFile, LoadsTheMatchingDefinitionsWithTheirDescriptionsAndDashes) {
  ASSERT_EQ(db.loadLineTypeFile(L"dash*", File().c_str()), Acad::eOk);
  AcDbLinetypeTableRecord* dashed = Record(L"DASHED");
  ASSERT_NE(dashed, nullptr);
  EXPECT_EQ(dashed->comments(), L"Dashed __ __ __");
  ASSERT_EQ(dashed->numDashes(), 2);
  EXPECT_DOUBLE_EQ(dashed->dashLengthAt(0), 12.7);
  EXPECT_DOUBLE_EQ(dashed->dashLengthAt(1), -6.35);
  dashed->close();
  AcDbLinetypeTableRecord* dashDot = Record(L"DASHDOT");
  ASSERT_NE(dashDot, nullptr);
  // "A, 10, -2.5, 0, -2.5" gives four entries, and the 0 at index 2 is the dot.
  EXPECT_EQ(dashDot->numDashes(), 4);
  EXPECT_DOUBLE_EQ(dashDot->dashLengthAt(2), 0.0);
  dashDot->close();
  EXPECT_EQ(Record(L"SOLIDLINE"), nullptr);
}

TEST_F(LinetypeFile, PatternsMatchWithoutCaseWithQuestionMarksAndKeepExistingNames) {
  ASSERT_EQ(db.loadLineTypeFile(L"s?lidline", File().c_str()), Acad::eOk);
  AcDbLinetypeTableRecord* solid = Record(L"SOLIDLINE");
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->numDashes(), 0);
  solid->close();
  // The file's Continuous has two dashes, so the count of 0 below shows it was passed over,
  // without turning the result into an error.
  EXPECT_EQ(db.loadLineTypeFile(L"*", File().c_str()), Acad::eOk);
  AcDbLinetypeTableRecord* continuous = Record(L"Continuous");
  ASSERT_NE(continuous, nullptr);
  EXPECT_EQ(continuous->numDashes(), 0);  // the drawing's own record stays
  continuous->close();
  EXPECT_EQ(Record(L"NOPATTERN"), nullptr);  // a header without its pattern line defines nothing
}

TEST_F(LinetypeFile, AMissingFileOrNoMatchIsReportedAndLoadsNothing) {
  EXPECT_EQ(db.loadLineTypeFile(L"*", (dir / "none.lin").wstring().c_str()), Acad::eFileNotFound);
  EXPECT_EQ(db.loadLineTypeFile(L"HIDDEN*", File().c_str()), Acad::eKeyNotFound);
  EXPECT_EQ(Record(L"DASHED"), nullptr);
}

TEST(TemporaryVectors, ASegmentDrawnAgainInTheSameColourIsGone) {
  acedClearTemporaryVectors();
  const ads_point a = {0, 0, 0}, b = {1, 2, 0};
  acedGrDraw(a, b, -1, 0);
  acedGrDraw(a, b, 3, 0);
  EXPECT_EQ(acedTemporaryVectors().size(), 2u);
  // The first vector had the same ends and colour -1, so it goes, while the one in colour 3 over
  // the same points stays.
  acedGrDraw(b, a, -1, 0);  // either direction
  ASSERT_EQ(acedTemporaryVectors().size(), 1u);
  EXPECT_EQ(acedTemporaryVectors()[0].color, 3);
  acedClearTemporaryVectors();
  EXPECT_TRUE(acedTemporaryVectors().empty());
}

}  // namespace
