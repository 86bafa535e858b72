// Paper layouts: each shows a block of its own, takes its tab from the order it was made
// in, can be made current, and keeps the viewport CVPORT names in it.
#include <gtest/gtest.h>

#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcEdSystemVariables.h"
#include "support/TestSupport.h"

namespace {

// Creates layouts in a fresh drawing and checks their blocks, tab order, current layout and
// viewport number, also after the drawing is written and read again. The helpers open a record,
// copy out one value and close it, so nothing stays open between checks. A new AcDbLayoutManager
// is made for each call, yet later ones see what earlier ones did: the current layout does not
// live in the manager object. CVPORT takes no database argument, so the fixture makes db the
// working database before any test body runs and clears it at the end.
class Layouts : public ::testing::Test {
 protected:
  Layouts() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~Layouts() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Returns the block the layout shows, not the layout itself, because the tests compare it with
  // space and block ids.
  AcDbObjectId Create(const wchar_t* name) {
    AcDbObjectId layout, block;
    EXPECT_EQ(AcDbLayoutManager().createLayout(name, layout, block, &db), Acad::eOk) << name;
    return block;
  }
  static std::wstring BlockName(const AcDbObjectId& id) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return L"";
    std::wstring name = record->getName();
    record->close();
    return name;
  }
  // Returns -1 when no layout has the name, which cannot be mistaken for a tab since those start
  // at 0. The database is a parameter so that drawings read back can be asked too.
  static int TabOrder(AcDbDatabase& database, const wchar_t* name) {
    AcDbLayout* layout = nullptr;
    if (acdbOpenObject(layout, AcDbLayoutManager().findLayoutNamed(name, &database), AcDb::kForRead) != Acad::eOk) {
      return -1;
    }
    const int order = layout->getTabOrder();
    layout->close();
    return order;
  }
  static short Cvport() {
    resbuf rb;
    EXPECT_EQ(acedGetVar(L"CVPORT", &rb), RTNORM);
    return rb.resval.rint;
  }
  static int SetCvport(short number) {
    resbuf rb;
    // The value is a union, so the type must say which member holds the number.
    rb.restype = RTSHORT;
    rb.resval.rint = number;
    return acedSetVar(L"CVPORT", &rb);
  }
  std::wstring Active(bool allowModel) {
    // The name keeps this text when the call has no layout to report, as with model space current
    // and allowModel false.
    std::wstring name = L"none";
    AcDbLayoutManager().getActiveLayoutName(name, allowModel, &db);
    return name;
  }

  AcDbDatabase db;
};

TEST_F(Layouts, EachPaperLayoutShowsABlockOfItsOwnInTabOrder) {
  const AcDbObjectId model = Create(L"Model");
  const AcDbObjectId first = Create(L"Layout1");
  const AcDbObjectId second = Create(L"Layout2");
  EXPECT_EQ(BlockName(model), ACDB_MODEL_SPACE);
  EXPECT_EQ(BlockName(first), ACDB_PAPER_SPACE);
  // The first paper layout takes the plain paper space block; numbering starts at 0 with the
  // second.
  EXPECT_EQ(BlockName(second), L"*Paper_Space0");
  for (const AcDbObjectId& id : {model, first, second}) {
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(record->isLayout());
    // The paper space names start with an asterisk, as those of anonymous blocks do, but they do
    // not count as anonymous.
    EXPECT_FALSE(record->isAnonymous());
    record->close();
    EXPECT_FALSE(AcDbLayoutManager().findLayoutOfBlock(id, &db).isNull());
  }
  EXPECT_EQ(TabOrder(db, L"Model"), 0);
  EXPECT_EQ(TabOrder(db, L"Layout1"), 1);
  EXPECT_EQ(TabOrder(db, L"Layout2"), 2);
  AcDbObjectId layout, block;
  // Differs from Layout2 only in case, so layout names are compared without regard to it.
  EXPECT_EQ(AcDbLayoutManager().createLayout(L"layout2", layout, block, &db), Acad::eDuplicateKey);

  // The tabs follow from the handles, so the file keeps them.
  const std::string bytes = acdb_detail::DrawingFileBytes(db);
  // Made without default contents, since the reading fills it.
  AcDbDatabase reopened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, reopened, error), Acad::eOk);
  EXPECT_EQ(TabOrder(reopened, L"Layout2"), 2);
  EXPECT_EQ(TabOrder(reopened, L"Model"), 0);
}

TEST_F(Layouts, TheCurrentLayoutAndItsViewport) {
  Create(L"Model");
  Create(L"Layout1");
  const AcDbObjectId second = Create(L"Layout2");
  AcDbObjectId model;
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  // Looks the id up in the block table, so the checks on the current space do not rest on what
  // createLayout returned.
  blocks->getAt(ACDB_MODEL_SPACE, model);
  blocks->close();

  EXPECT_EQ(AcDbLayoutManager().currentSpaceId(&db), model);
  EXPECT_EQ(Active(true), L"Model");
  EXPECT_EQ(Active(false), L"none");
  EXPECT_EQ(Cvport(), 2);
  EXPECT_EQ(SetCvport(3), RTERROR) << "model space has one viewport";

  // An unknown name is refused; the switch to Layout2 follows from model space.
  EXPECT_EQ(AcDbLayoutManager().setCurrentLayout(L"None", &db), Acad::eKeyNotFound);
  ASSERT_EQ(AcDbLayoutManager().setCurrentLayout(L"Layout2", &db), Acad::eOk);
  EXPECT_EQ(AcDbLayoutManager().currentSpaceId(&db), second);
  EXPECT_EQ(Active(false), L"Layout2");
  EXPECT_EQ(Cvport(), 1) << "the paper space view itself";
  EXPECT_EQ(SetCvport(0), RTERROR);
  EXPECT_EQ(SetCvport(3), RTNORM);
  EXPECT_EQ(Cvport(), 3);

  // Another layout has its own viewport; coming back finds the one left.
  ASSERT_EQ(AcDbLayoutManager().setCurrentLayout(L"Layout1", &db), Acad::eOk);
  // Layout1 was never given a number, so it shows 1 and not the 3 set in Layout2.
  EXPECT_EQ(Cvport(), 1);
  ASSERT_EQ(AcDbLayoutManager().setCurrentLayout(L"Layout2", &db), Acad::eOk);
  EXPECT_EQ(Cvport(), 3);
  ASSERT_EQ(AcDbLayoutManager().setCurrentLayout(L"Model", &db), Acad::eOk);
  EXPECT_EQ(Cvport(), 2);
  EXPECT_EQ(AcDbLayoutManager().currentSpaceId(&db), model);

  // A drawing read again opens in model space.
  ASSERT_EQ(AcDbLayoutManager().setCurrentLayout(L"Layout2", &db), Acad::eOk);
  AcDbDatabase reopened(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(acdb_detail::DrawingFileBytes(db), reopened, error), Acad::eOk);
  // Layout2 was current when the bytes were written. A null id means that no paper layout is
  // current.
  EXPECT_TRUE(AcDbLayoutManager().currentPaperLayoutId(&reopened).isNull());
}

// Further paper spaces write their entities inside their blocks; the file names every
// layout's tab.
TEST_F(Layouts, DxfHoldsTheTabsAndFurtherPaperSpacesAsBlocks) {
  aerodux::test::TempDir dir;
  Create(L"Model");
  Create(L"Layout1");
  Create(L"Layout2");
  const auto file = (dir / "layouts.dxf").wstring();
  ASSERT_EQ(db.dxfOut(file.c_str()), Acad::eOk);
  const std::string text = aerodux::test::ReadFileBytes(dir / "layouts.dxf");
  // Matches the layout's class marker followed by its name, so that a Layout2 elsewhere in the
  // text is not taken for it.
  const size_t layout2 = text.find("AcDbLayout\n  1\nLayout2\n");
  ASSERT_NE(layout2, std::string::npos);
  // Group 71 holds the tab order. The search starts at this layout's name and so finds its own 71,
  // and the six characters compared are the code line and the value 2, each with its line end.
  EXPECT_EQ(text.compare(text.find(" 71\n", layout2), 6, " 71\n2\n"), 0);
  EXPECT_NE(text.find("  2\n*Paper_Space0\n"), std::string::npos);
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.dxfIn(file.c_str()), Acad::eOk);
  EXPECT_EQ(TabOrder(loaded, L"Layout2"), 2);
}

}  // namespace
