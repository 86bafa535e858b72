/*
 * Looks up blocks and dictionaries in a drawing database and appends entities to a block. Failures
 * are reported in two ways: the id lookups and the append throw the host's error text, while the
 * two Open functions answer null. The stream turns its block name into an id once, when built, and
 * each append gets the record for writing by that id in its own transaction.
 */
#include "host/ArxOStream.h"

#include "win/WinCodePage.h"

namespace arx_stream_detail {

AcDbDatabase& WorkingDatabase() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) Throw(Acad::eNoDatabase);
  return *db;
}

// Throws a bare const wchar_t*, the type Append catches to abort its transaction; another type
// would pass that handler and leave the transaction running.
void Throw(Acad::ErrorStatus status) { throw acadErrorStatusText(status); }

}  // namespace arx_stream_detail

namespace {

// The id of the record of the name in the database's block table (erased records
// excluded); throws the host's text on failure.
AcDbObjectId BlockRecordId(AcDbDatabase& database, const wchar_t* name) {
  ArxObjectHolder<AcDbBlockTable> table;
  if (Acad::ErrorStatus es = database.getSymbolTable(table.slot(), AcDb::kForRead); es != Acad::eOk) {
    arx_stream_detail::Throw(es);
  }
  AcDbObjectId id;
  if (Acad::ErrorStatus es = table->getAt(name, id); es != Acad::eOk) arx_stream_detail::Throw(es);
  return id;
}

}  // namespace

// A record that is found comes back open for reading, and the caller must close it; the table is
// closed here on every path.
AcDbBlockTableRecord* ArxStruct<BlockTableRecord>::Open(const wchar_t* name) {
  AcDbBlockTable* table = arx_stream_detail::OpenTable<AcDbBlockTable>();
  if (table == nullptr || name == nullptr) {
    if (table != nullptr) table->close();
    return nullptr;
  }
  AcDbObjectId id;
  AcDbBlockTableRecord* record = nullptr;
  if (table->getAt(name, id) == Acad::eOk && acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) {
    record = nullptr;
  }
  table->close();
  return record;
}

// A given dictionary is returned as it is; null selects the working database's named objects
// dictionary, opened here for reading.
AcDbDictionary* ArxStruct<Dictionary>::Open(AcDbDictionary* dictionary) {
  if (dictionary != nullptr) return dictionary;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
  return named;
}

BlockTableRecordOStream::BlockTableRecordOStream(const wchar_t* name)
    : ArxOStream<BlockTableRecord>(BlockRecordId(arx_stream_detail::WorkingDatabase(), name)) {}

BlockTableRecordOStream& BlockTableRecordOStream::Append(AcDbEntity* entity) {
  AcTransactionManager* transactions = CurrentTransactionManager();
  if (transactions == nullptr) arx_stream_detail::Throw(Acad::eNoDocument);
  transactions->startTransaction();
  try {
    AcDbObject* object = nullptr;
    if (Acad::ErrorStatus es = transactions->getObject(object, id, AcDb::kForWrite, false); es != Acad::eOk) {
      arx_stream_detail::Throw(es);
    }
    // The transaction opened this record and closes it when it ends or aborts, so there is no
    // close() here.
    auto* record = AcDbBlockTableRecord::cast(object);
    if (record == nullptr) arx_stream_detail::Throw(Acad::eNotThatKindOfClass);
    if (Acad::ErrorStatus es = record->appendAcDbEntity(entity); es != Acad::eOk) arx_stream_detail::Throw(es);
  } catch (const wchar_t*) {
    transactions->abortTransaction();
    throw;
  }
  transactions->endTransaction();
  return *this;
}

AcDbObjectId GetSymbolTableRecordId(AcDbDatabase* database, const char* name) {
  if (database == nullptr) arx_stream_detail::Throw(Acad::eNoDatabase);
  // Only the block table is searched, and a null name is looked up as an empty one.
  return BlockRecordId(*database, win::AnsiToWide(name != nullptr ? name : "").c_str());
}

AcTransactionManager* CurrentTransactionManager() {
  AcApDocument* document = acDocManager->curDocument();
  return document != nullptr ? document->transactionManager() : nullptr;
}
