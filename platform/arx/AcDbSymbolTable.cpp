/*
 * Keeps a table's named records as an ordered list of object ids and finds a name by walking that
 * list, so no index has to follow a renamed or erased record. add() is the checked way in: it
 * settles the name, puts the record in the database and then lists it, while dwgInFields() and
 * appendRecordId() fill the list without those checks. Records hold the name, and derived record
 * classes share their DXF code through writeDxfHeader() and readDxfRecord(). Iterators walk a copy
 * of the ids taken when they are made.
 */
#include "arx/AcDbSymbolTable.h"

#include <cwctype>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbSymbolTable, AcDbObject, L"", nullptr)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbSymbolTableRecord, AcDbObject, L"", nullptr)

bool acdb_detail::SameSymbolName(std::wstring_view a, std::wstring_view b) {
  // Letters are folded one by one, so the lengths must agree; which letters fold depends on the C
  // locale in force.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  }
  return true;
}

namespace {

// A record named "*" and one letter is anonymous: the table gives it "*U<n>".
bool IsAnonymousRequest(const std::wstring& name) { return name.size() == 2 && name[0] == L'*'; }

// Whether the record's own part as its class writes it holds the group (after the name):
// those groups are the record's to read, every other one stays with it as read.
// Linetypes and text styles write their pattern and font anew from what they model, so
// they take all of theirs; a block record writes no flags.
bool WritesDxfGroup(const AcDbSymbolTableRecord& record, int code) {
  if (AcDbLinetypeTableRecord::cast(&record) != nullptr || AcDbTextStyleTableRecord::cast(&record) != nullptr) {
    return true;
  }
  if (AcDbBlockTableRecord::cast(&record) != nullptr) return false;
  if (AcDbLayerTableRecord::cast(&record) != nullptr && (code == AcDb::kDxfColor || code == AcDb::kDxfLinetypeName)) {
    return true;
  }
  // Every other class, and a layer beyond its colour and linetype, claims just the flags group
  // that writeDxfHeader() writes.
  return code == AcDb::kDxfInt16;
}

}  // namespace

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord) const {
  recordId = AcDbObjectId::kNull;
  if (entryName == nullptr) return Acad::eInvalidInput;
  const std::wstring wanted = entryName;
  for (const AcDbObjectId& id : records_) {
    // The object is reached through its stub without being opened, so the lookup does not depend
    // on how the records are open at the time.
    const AcDbObject* obj = id.stub() != nullptr ? id.stub()->object : nullptr;
    const auto* record = AcDbSymbolTableRecord::cast(obj);
    if (record == nullptr || (record->isErased() && !getErasedRecord)) continue;
    // The first match in list order wins. With getErasedRecord that may be an erased record even
    // when a live one of the same name comes later.
    if (acdb_detail::SameSymbolName(record->name_, wanted)) {
      recordId = id;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const {
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(entryName, id, openErasedRecord); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErasedRecord);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  for (const AcDbObjectId& r : records_) {
    // A listed but erased record counts as absent, just as in the lookup by name.
    if (r == id) return !id.isErased();
  }
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
  // The tests from here to the duplicate check return before the record or the list is changed, so
  // a refused record keeps its name and can be offered again.
  if (record == nullptr) return Acad::eNullObjectPointer;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (database() == nullptr) return Acad::eNoDatabase;
  if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
  if (!acceptsRecord(record)) return Acad::eWrongObjectType;
  std::wstring name = record->name_;
  if (IsAnonymousRequest(name)) {
    // Takes the lowest number that no live record uses: with *U1 and *U3 present the name becomes
    // *U2. The letter asked for is not kept, so "*D" also turns into a *U name.
    for (int n = 1;; ++n) {
      name = L"*U" + std::to_wstring(n);
      if (!has(name.c_str())) break;
    }
  } else if (!AcDbSymbolTableRecord::isValidName(name)) {
    return Acad::eInvalidSymbolTableName;
  } else if (has(name.c_str())) {
    return Acad::eDuplicateRecordName;
  }
  assertWriteEnabled();
  record->name_ = name;
  // The call supplies the id that the list entry needs, so owner and listing come after it. If it
  // fails, the table's list is unchanged.
  if (Acad::ErrorStatus es = database()->addAcDbObject(recordId, record); es != Acad::eOk) return es;
  record->setOwnerId(objectId());
  records_.push_back(recordId);
  return Acad::eOk;
}

// Takes the id as given, with none of the tests add() makes; a second call with the same id lists
// it twice.
void AcDbSymbolTable::appendRecordId(AcDbObjectId id) { records_.push_back(id); }

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  iterator = new AcDbSymbolTableIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> records;
  // The count comes from the file, so the list grows entry by entry and a count that is too large
  // ends at the first failed read. records_ is replaced only when every id has arrived.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    records.push_back(id);
  }
  records_ = std::move(records);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(static_cast<Adesk::UInt32>(records_.size()));
  // Ids of erased records are written too, which keeps the entries in step with the count above.
  for (const AcDbObjectId& id : records_) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTable");
  Adesk::Int16 live = 0;
  // Unlike the DWG form this counts live records alone: five listed with two erased gives 3.
  for (const AcDbObjectId& id : records_) live += id.isErased() ? 0 : 1;
  filer->writeInt16(AcDb::kDxfInt16, live);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // The records name their table as owner; the reader links them, so the count and
  // any further groups are only passed over.
  return acdb_detail::ReadDxfGroups(filer, [](const resbuf&) { return true; });
}

bool AcDbSymbolTableRecord::isValidName(const std::wstring& name) {
  if (name.empty() || name.size() > 255) return false;
  if (name.front() == L' ' || name.back() == L' ') return false;
  // A leading asterisk allows further ones: "*A*B" passes while "A*B" does not.
  return name.find_first_of(L"<>/\\\":;?,|=`") == std::wstring::npos &&
         (name.find(L'*') == std::wstring::npos || name.front() == L'*');
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  if (name == nullptr) return Acad::eInvalidInput;
  const std::wstring text = name;
  // The two-character request passes here and gets its number in add(). Only the form of the name
  // is tested; add() is where a duplicate is refused.
  if (!IsAnonymousRequest(text) && !isValidName(text)) return Acad::eInvalidSymbolTableName;
  assertWriteEnabled();
  name_ = text;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  std::wstring name;
  if (filer->readString(name) != Acad::eOk) return filer->filerStatus();
  name_ = std::move(name);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(name_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // The result is not looked at: whether reading goes on depends on the filer's status alone.
  filer->atSubclassData(L"AcDbSymbolTableRecord");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::writeDxfHeader(AcDbDxfFiler* filer, const ACHAR* subclass) const {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeString(2, name_);
  filer->writeInt16(AcDb::kDxfInt16, 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::readDxfRecord(AcDbDxfFiler* filer, const ACHAR* subclass) {
  // The qualified call bypasses virtual dispatch. A derived dxfInFields() that calls this method
  // would otherwise be entered again without end.
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(subclass)) return filer->filerStatus();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype == 2) {
      name_ = acdb_detail::Text(rb);
      return true;
    }
    readDxfField(filer, rb);
    // readDxfField() returns nothing, so whether the group counts as taken is decided here, apart
    // from what the field did with it.
    return WritesDxfGroup(*this, rb.restype);
  });
}

// A null table gives an empty list, and the iterator is done from the start.
AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted)
    : ids_(table != nullptr ? table->recordIds() : std::vector<AcDbObjectId>{}) {
  start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  // done() has to be tested first, as it guards the index used after it. When no live record is
  // left, the walk runs off the end and done() becomes true.
  while (!done() && skipDeleted && (ids_[static_cast<size_t>(index_)].isErased() ||
                                    !ids_[static_cast<size_t>(index_)].isValid())) {
    index_ += forward ? 1 : -1;
  }
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  // An empty list started from its end gets index -1, which done() also takes as finished.
  index_ = atBeginning ? 0 : static_cast<int>(ids_.size()) - 1;
  skip(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  // Once past either end a step does nothing, even in the other direction; start() is needed to
  // walk again.
  if (done()) return;
  index_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[static_cast<size_t>(index_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const {
  // Cleared first, so the caller holds null when there is no current record.
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErasedRecord);
}
