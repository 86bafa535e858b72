// The output streams into the working database's containers, and their appends inside
// transactions of the current document.
#include <gtest/gtest.h>

#include "arx/AcDbLine.h"
#include "host/ArxOStream.h"
#include "support/ObjectBytes.h"

namespace {

class Streams : public ::testing::Test {
 protected:
  // The streams find their database through this global setting, so it must be in place before a
  // test creates one.
  Streams() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The body runs before the member db is destroyed, so the global setting never points to a dead
  // database.
  ~Streams() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Looks the record up directly in the block table, which gives the tests an id to compare with
  // that does not come from the functions under test. The table must be closed again, or a later
  // open for writing would fail.
  static AcDbObjectId RecordId(AcDbDatabase& database, const wchar_t* name) {
    AcDbBlockTable* blocks = nullptr;
    database.getSymbolTable(blocks, AcDb::kForRead);
    AcDbObjectId id;
    blocks->getAt(name, id);
    blocks->close();
    return id;
  }

  // A block "B" to append into.
  AcDbObjectId AddBlock() {
    AcDbBlockTable* blocks = nullptr;
    db.getSymbolTable(blocks, AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"B");
    AcDbObjectId id;
    EXPECT_EQ(blocks->add(id, record), Acad::eOk);
    // Once added, the record belongs to the database, so it is closed and not deleted.
    record->close();
    blocks->close();
    return id;
  }

  AcDbDatabase db;
};


}  // namespace

TEST_F(Streams, HoldTheirContainersIdsAndFilterEveryName) {
  const BlockTableRecordOStream model(L"*Model_Space");
  EXPECT_EQ(model.Id(), RecordId(db, ACDB_MODEL_SPACE));
  EXPECT_EQ(BlockTableOStream().Id(), db.blockTableId());
  EXPECT_EQ(LayerTableOStream().Id(), db.layerTableId());
  EXPECT_EQ(ViewportTableOStream().Id(), db.viewportTableId());
  EXPECT_EQ(RegAppTableOStream().Id(), db.regAppTableId());
  const DictionaryOStream named(db.namedObjectsDictionaryId());
  EXPECT_EQ(named.Id(), db.namedObjectsDictionaryId());
  const ArxOStream<BlockTableRecord>& asRecord = model;
  const ArxOStream<Dictionary>& asDictionary = named;
  const LinetypeTableOStream linetypes;
  EXPECT_STREQ(asRecord.NameFilter(), L"*");
  EXPECT_STREQ(asDictionary.NameFilter(), L"*");
  EXPECT_STREQ(linetypes.NameFilter(), L"*");
}

TEST_F(Streams, AMissingNameOrDrawingThrowsTheHostsText) {
  try {
    BlockTableRecordOStream missing(L"NOSUCHBLOCK");
    // What is thrown is a plain pointer to wide text, so a handler for std::exception would not
    // catch it. The constructor throws, so no half-made stream is left.
    ADD_FAILURE() << "no stream may exist for a missing block";
  } catch (const wchar_t* text) {
    EXPECT_STREQ(text, acadErrorStatusText(Acad::eKeyNotFound));
  }
  EXPECT_THROW(GetSymbolTableRecordId(&db, "NOSUCHBLOCK"), const wchar_t*);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_THROW(LayerTableOStream(), const wchar_t*);
  // Unlike the streams, this function reports the missing drawing by null, so its callers have to
  // check.
  EXPECT_EQ(CurrentTransactionManager(), nullptr);
}

TEST_F(Streams, EachAppendRunsInItsOwnTransaction) {
  BlockTableRecordOStream model(L"*Model_Space");
  ArxObjectHolder<AcDbEntity> first(new AcDbLine);
  ArxObjectHolder<AcDbLine> second(new AcDbLine);
  // The append answers the stream itself, so appends can be chained.
  EXPECT_EQ(&model.AppendEntity(first), &model);
  // The first transaction ended and closed the record before the second append.
  EXPECT_EQ(db.transactionManager()->numActiveTransactions(), 0);
  AcDbObject* between = nullptr;
  // An open for writing succeeds only while nobody else has the record open, so it proves that the
  // first append closed it.
  ASSERT_EQ(acdbOpenObject(between, model.Id(), AcDb::kForWrite), Acad::eOk);
  between->close();
  model.AppendEntity(second);
  EXPECT_EQ(db.transactionManager()->numActiveTransactions(), 0);
  // An object gets its id when it enters a database, so an id that is not null shows that the line
  // was really appended.
  EXPECT_FALSE(first->objectId().isNull());
  EXPECT_FALSE(second->objectId().isNull());
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, model.Id(), AcDb::kForWrite), Acad::eOk) << "the transactions closed it";
  record->close();
}

TEST_F(Streams, AnAppendIntoAnErasedRecordAbortsAndTheEntityIsDeleted) {
  const AcDbObjectId block = AddBlock();
  // The stream is made while the block still exists and keeps only its id, so the erasure below
  // shows up no earlier than at the append.
  BlockTableRecordOStream stream(L"B");
  AcDbObject* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
  record->erase();
  record->close();
  // Taken after the erasure, so the comparison at the end shows only what the failed append did.
  const std::string before = aerodux::test::ObjectBytes(block);
  {
    ArxObjectHolder<AcDbEntity> line(new AcDbLine);
    try {
      stream.AppendEntity(line);
      ADD_FAILURE() << "the append must fail";
    } catch (const wchar_t* text) {
      EXPECT_STREQ(text, acadErrorStatusText(Acad::eWasErased));
    }
    // The holder still owns a line that no database took. The inner block makes it release the
    // line before the final checks.
    EXPECT_TRUE(line->objectId().isNull()) << "not appended; its release deletes it";
  }
  EXPECT_EQ(db.transactionManager()->numActiveTransactions(), 0);
  EXPECT_EQ(aerodux::test::ObjectBytes(block), before);
}

TEST_F(Streams, WithoutACurrentDocumentNothingIsAppended) {
  BlockTableRecordOStream model(L"*Model_Space");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  ArxObjectHolder<AcDbEntity> line(new AcDbLine);
  try {
    model.AppendEntity(line);
    ADD_FAILURE() << "the append must fail";
  } catch (const wchar_t* text) {
    // The stream still has a valid id from before, but an append also needs the transaction
    // manager of a current document, and without one it fails before the line is added.
    EXPECT_STREQ(text, acadErrorStatusText(Acad::eNoDocument));
  }
  EXPECT_TRUE(line->objectId().isNull());
}

TEST_F(Streams, OpenFormsGiveNullAndThrowNothing) {
  // The pointer comes back open and the caller has to close it. A failure gives null where the
  // streams would throw, so the result must be checked before use.
  AcDbBlockTable* blocks = ArxStruct<BlockTable>::Open();
  ASSERT_NE(blocks, nullptr);
  blocks->close();
  AcDbBlockTableRecord* model = ArxStruct<BlockTableRecord>::Open(L"*Model_Space");
  ASSERT_NE(model, nullptr);
  model->close();
  EXPECT_EQ(ArxStruct<BlockTableRecord>::Open(L"NOSUCHBLOCK"), nullptr);
  AcDbDictionary* named = ArxStruct<Dictionary>::Open(nullptr);
  ASSERT_NE(named, nullptr);
  // A dictionary that is already open is handed straight back and not opened again, so the single
  // close below is enough.
  EXPECT_EQ(ArxStruct<Dictionary>::Open(named), named);
  named->close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(ArxStruct<LayerTable>::Open(), nullptr);
  EXPECT_EQ(ArxStruct<BlockTableRecord>::Open(L"*Model_Space"), nullptr);
  EXPECT_EQ(ArxStruct<Dictionary>::Open(nullptr), nullptr);
}

TEST_F(Streams, RecordIdsAreFoundInAnyDatabase) {
  AcDbDatabase other;
  // The database is passed explicitly and is not the working one. Both databases have a paper
  // space record, so the second check shows that the search did not fall back to the working
  // database.
  EXPECT_EQ(GetSymbolTableRecordId(&other, "*Paper_Space"), RecordId(other, ACDB_PAPER_SPACE));
  EXPECT_NE(GetSymbolTableRecordId(&other, "*Paper_Space"), RecordId(db, ACDB_PAPER_SPACE));
}
