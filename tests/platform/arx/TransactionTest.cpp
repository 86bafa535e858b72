// Transactions of a database: what they hold open, how they nest, and that an abort puts
// every object back as it was.
#include <gtest/gtest.h>

#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "support/ObjectBytes.h"

namespace {

class Transactions : public ::testing::Test {
 protected:
  Transactions() {
    AcDbBlockTable* blocks = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, modelId);
    blocks->close();
    lineId = AddLine();
  }

  AcDbObjectId AddLine() {
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(acdbOpenObject(model, modelId, AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    model->close();
    return id;
  }

  AcDbLine* GetLine(AcDb::OpenMode mode) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(tm->getObject(obj, lineId, mode), Acad::eOk);
    return AcDbLine::cast(obj);
  }

  AcDbDatabase db;
  AcTransactionManager* tm = db.transactionManager();
  AcDbObjectId modelId;
  AcDbObjectId lineId;
};

}  // namespace

TEST_F(Transactions, EndClosesWhatTheOutermostTransactionHolds) {
  EXPECT_EQ(tm->endTransaction(), Acad::eNoActiveTransactions);
  AcDbObject* none = nullptr;
  EXPECT_EQ(tm->getObject(none, lineId, AcDb::kForRead), Acad::eNoActiveTransactions);
  tm->startTransaction();
  AcDbLine* line = GetLine(AcDb::kForRead);
  ASSERT_NE(line, nullptr);
  tm->startTransaction();
  EXPECT_EQ(tm->numActiveTransactions(), 2);
  // The same object again, upgraded for write.
  EXPECT_EQ(GetLine(AcDb::kForWrite), line);
  EXPECT_TRUE(line->isWriteEnabled());
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  EXPECT_TRUE(line->isWriteEnabled()) << "a nested end hands its objects to the enclosing transaction";
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  EXPECT_EQ(tm->numActiveTransactions(), 0);
  AcDbObject* again = nullptr;
  EXPECT_EQ(acdbOpenObject(again, lineId, AcDb::kForWrite), Acad::eOk) << "closed at the outermost end";
  again->close();
}

TEST_F(Transactions, AbortPutsBackChangedObjectsByteForByteAndErasesNewOnes) {
  for (const bool undoOn : {true, false}) {
    db.disableUndoRecording(!undoOn);
    const std::string before = aerodux::test::ObjectBytes(lineId);
    tm->startTransaction();
    AcDbLine* line = GetLine(AcDb::kForWrite);
    line->setStartPoint(AcGePoint3d(9, 9, 9));
    line->setColorIndex(3);
    const AcDbObjectId added = AddLine();
    ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
    EXPECT_EQ(aerodux::test::ObjectBytes(lineId), before) << undoOn;
    EXPECT_TRUE(added.isErased()) << undoOn;
  }
  db.disableUndoRecording(false);
}

TEST_F(Transactions, ANestedAbortPutsBackOnlyItsOwnChanges) {
  tm->startTransaction();
  AcDbLine* line = GetLine(AcDb::kForWrite);
  line->setStartPoint(AcGePoint3d(7, 0, 0));
  tm->startTransaction();
  GetLine(AcDb::kForWrite)->setStartPoint(AcGePoint3d(8, 0, 0));
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 7.0);
  EXPECT_TRUE(line->isWriteEnabled()) << "still held by the outer transaction";
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  AcDbLine* back = nullptr;
  ASSERT_EQ(acdbOpenObject(back, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(back->startPoint().x, 1.0);
  back->close();
}

TEST_F(Transactions, EndedTransactionsStayUndoableAsOneCommand) {
  db.undoLog().beginGroup(L"EDIT");
  tm->startTransaction();
  GetLine(AcDb::kForWrite)->setStartPoint(AcGePoint3d(5, 0, 0));
  tm->endTransaction();
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  AcDbLine* back = nullptr;
  ASSERT_EQ(acdbOpenObject(back, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(back->startPoint().x, 1.0);
  back->close();
}

// An object opened for write again and again within one command has its state recorded
// once, and a new object only its creation and its append: the log grows with what
// changed, not with the opening count or the size of the model space appended to.
TEST_F(Transactions, ACommandRecordsAnObjectsStateOnce) {
  db.undoLog().beginGroup(L"IMPORT");
  for (int i = 0; i < 100; ++i) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
    line->setStartPoint(AcGePoint3d(i, 0, 0));
    line->close();
  }
  for (int i = 0; i < 50; ++i) AddLine();
  // The line's state once, and for each of the 50 lines its creation and its append to
  // the model space (by its id alone, not the model space's state).
  EXPECT_EQ(db.undoLog().mark().records, 101u);
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  AcDbLine* back = nullptr;
  ASSERT_EQ(acdbOpenObject(back, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(back->startPoint().x, 1.0);
  back->close();
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, modelId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(model->entityIds().size(), 1u) << "the 50 lines are gone from model space";
  model->close();
}

// A transaction begun after an object's first change in the command records it again,
// so that an abort puts back the state at the transaction's start, and undoing the
// command the state before it.
TEST_F(Transactions, AnAbortAfterAnEarlierChangeOfTheCommandPutsBackItsOwnStart) {
  db.undoLog().beginGroup(L"EDIT");
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
  line->setStartPoint(AcGePoint3d(7, 0, 0));
  line->close();
  tm->startTransaction();
  GetLine(AcDb::kForWrite)->setStartPoint(AcGePoint3d(8, 0, 0));
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 7.0);
  line->close();
  db.undoLog().endGroup();
  ASSERT_TRUE(db.undoLog().undoLastGroup());
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint().x, 1.0);
  line->close();
}

TEST_F(Transactions, RefusesNullErasedAndForeignObjects) {
  AcDbDatabase other;
  tm->startTransaction();
  AcDbObject* obj = nullptr;
  EXPECT_EQ(tm->getObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  EXPECT_EQ(tm->getObject(obj, other.blockTableId(), AcDb::kForRead), Acad::eWrongDatabase);
  GetLine(AcDb::kForWrite)->erase();
  EXPECT_EQ(tm->getObject(obj, lineId, AcDb::kForRead), Acad::eWasErased);
  EXPECT_EQ(tm->getObject(obj, lineId, AcDb::kForRead, true), Acad::eOk);
  tm->endTransaction();
}

TEST(DocumentTransactions, AreTheWorkingDatabases) {
  EXPECT_EQ(acDocManager->curDocument(), nullptr);
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_NE(acDocManager->curDocument(), nullptr);
  EXPECT_EQ(acDocManager->curDocument()->transactionManager(), db.transactionManager());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
