/*
 * Checks that a product finds its drawing entity through the handle stored as text. The lookup
 * goes to the working database of the host application, so the fixture makes its own database the
 * working one, and a test puts a line into model space to be found.
 */
#include <gtest/gtest.h>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "product/MvProduct.h"

namespace {

class MvProductDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The database is destroyed after this, so the application must not be left pointing at it.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId AppendLine() {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, line), Acad::eOk);
    // Once appended, the line belongs to the database: it is closed and not deleted. Leaving it or
    // the model space record open would block later opens.
    line->close();
    model->close();
    return id;
  }

  AcDbDatabase db;
};

TEST_F(MvProductDrawingTest, TheHandleTextFindsTheEntityOfTheWorkingDrawing) {
  const AcDbObjectId line = AppendLine();
  MvProduct product;
  const std::wstring text = line.handle().text();
  product.handle.text = std::string(text.begin(), text.end());
  AcDbObjectId found;
  product.GetAcDbObjectId(found);
  EXPECT_EQ(found, line);

  // An unknown handle gives the null id and makes no entry for the handle.
  product.handle.text = "FFFF0";
  AcDbObjectId unknown = line;
  product.GetAcDbObjectId(unknown);
  EXPECT_TRUE(unknown.isNull());
  AcDbObjectId probe;
  // Looks without creating, so an entry left behind by the lookup above would show here.
  EXPECT_EQ(db.getAcDbObjectId(probe, false, AcDbHandle(0xFFFF0)), Acad::eUnknownHandle);

  // Without a working drawing the id stays as it was.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbObjectId kept = line;
  product.GetAcDbObjectId(kept);
  EXPECT_EQ(kept, line);
}

}  // namespace
