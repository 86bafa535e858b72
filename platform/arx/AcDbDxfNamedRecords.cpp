/*
 * Finds symbol table records by name and, while a DXF file is being read, makes those that are
 * absent. Field readers enter through acdbDxfNamedRecord, which goes to the reader's
 * AcDbDxfNamedRecords if it has one and otherwise does a plain lookup. Each record made is
 * remembered for the summary line, and the handle counter shared with the caller is kept in step
 * with the database's seed.
 */
#include "arx/AcDbDxfNamedRecords.h"

#include "arx/AcDbDxfTextFiler.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbTextStyleTable.h"

namespace {

// A missing database, name or table gives the same null id as a name that is not found, so callers
// need a single test.
AcDbObjectId LookUp(const AcDbDatabase* db, AcDbDatabase::Root table, const ACHAR* name) {
  AcDbObjectId id;
  AcDbSymbolTable* records = nullptr;
  if (db == nullptr || name == nullptr || acdbOpenObject(records, db->rootId(table), AcDb::kForRead) != Acad::eOk) {
    return id;
  }
  records->getAt(name, id);
  records->close();
  return id;
}

// A new record of the table's kind with its defaults; a layer draws continuous, as
// layer 0 does.
AcDbSymbolTableRecord* NewRecord(const AcDbDatabase& db, AcDbDatabase::Root table) {
  if (table == AcDbDatabase::kLinetypeTable) return new AcDbLinetypeTableRecord;
  if (table == AcDbDatabase::kTextStyleTable) return new AcDbTextStyleTableRecord;
  auto* layer = new AcDbLayerTableRecord;
  layer->setLinetypeObjectId(LookUp(&db, AcDbDatabase::kLinetypeTable, L"Continuous"));
  return layer;
}

const wchar_t* KindName(AcDbDatabase::Root table) {
  return table == AcDbDatabase::kLayerTable ? L"layer" : table == AcDbDatabase::kLinetypeTable ? L"linetype" : L"text style";
}

}  // namespace

AcDbObjectId AcDbDxfNamedRecords::recordNamed(AcDbDatabase::Root table, const std::wstring& name) {
  // Tested first, so that an invalid name neither creates tables nor uses a handle.
  if (!AcDbSymbolTableRecord::isValidName(name)) return AcDbObjectId();
  if (db_.rootId(table).isNull()) makeTables_();
  if (const AcDbObjectId id = LookUp(&db_, table, name.c_str()); !id.isNull()) return id;
  AcDbSymbolTable* records = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(records, db_.rootId(table), AcDb::kForWrite) != Acad::eOk) return id;
  AcDbSymbolTableRecord* record = NewRecord(db_, table);
  record->setName(name.c_str());
  // The seed is set from the shared counter before the add and read back after it, so handles
  // given here and by the caller do not collide.
  db_.setHandseed(AcDbHandle(nextHandle_));
  // Once added, the record belongs to the database and is only closed; if the add fails it is
  // still ours to delete.
  if (records->add(id, record) == Acad::eOk) {
    record->close();
    made_.emplace_back(table, name);
  } else {
    delete record;
  }
  nextHandle_ = db_.handseed().value();
  records->close();
  return id;
}

std::wstring AcDbDxfNamedRecords::summary() const {
  if (made_.empty()) return {};
  // The first few by name; a file of thousands of unnamed layers gives one short line.
  constexpr size_t kNamed = 8;
  std::wstring line = L"DXFIN: " + std::to_wstring(made_.size()) +
                      (made_.size() == 1 ? L" table record" : L" table records") +
                      L" the file names but does not hold made with defaults:";
  for (size_t i = 0; i < made_.size() && i < kNamed; ++i) {
    line += (i == 0 ? L" " : L", ") + std::wstring(KindName(made_[i].first)) + L" " + made_[i].second;
  }
  // With ten records made, eight are named and the line ends with "and 2 more".
  if (made_.size() > kNamed) line += L" and " + std::to_wstring(made_.size() - kNamed) + L" more";
  return line;
}

AcDbObjectId acdbDxfNamedRecord(AcDbDxfFiler* filer, AcDbDatabase::Root table, const ACHAR* name) {
  // An empty name yields null without a lookup, so it never makes a record.
  if (name == nullptr || *name == L'\0') return AcDbObjectId();
  const auto* reader = AcDbDxfTextReader::cast(filer);
  if (reader != nullptr && reader->namedRecords() != nullptr) return reader->namedRecords()->recordNamed(table, name);
  return LookUp(filer->database(), table, name);
}
