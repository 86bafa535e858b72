#include "arx/AcDbDxfReferences.h"

#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbReliedReferences.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"

namespace acdb_detail {

namespace {

// "MV_DG_DICT_LEAF object 2A (line 120)", as the reader's lines name an object.
std::wstring Where(const DxfReadObject& read, const std::vector<AcDbDxfGroup>& groups) {
  return acut_detail::Utf8ToWide(groups[read.at].value) + L" object " + read.id.handle().text() + L" (line " +
         std::to_wstring(groups[read.at].line) + L")";
}

template <class Record>
AcDbObject* RecordOf(const DxfReadObject& read, const std::vector<AcDbDxfGroup>& groups, AcDbDxfEncoding encoding) {
  auto* record = new Record;
  record->data().assign(groups[read.at].value, groups, read.at + 1, read.end, encoding);
  return record;
}

// Puts a record of the object's groups as the file held them in the object's place:
// under its handle, so its id stays and whatever lists it (its block, its dictionary)
// names the record, owned as the object was.
void KeepAsRead(AcDbDatabase& db, const DxfReadObject& read, const std::vector<AcDbDxfGroup>& groups,
                AcDbDxfEncoding encoding) {
  const AcDbObject* obj = read.id.stub()->object;
  const bool entity = AcDbEntity::cast(obj) != nullptr;
  const AcDbObjectId owner = obj->ownerId();
  const AcDbHandle handle = read.id.handle();
  db.unbindObject(read.id);
  AcDbObject* record = entity ? RecordOf<AcDbDxfRecordEntity>(read, groups, encoding)
                              : RecordOf<AcDbDxfRecordObject>(read, groups, encoding);
  AcDbObjectId id;
  // The handle's place was just freed: binding cannot fail.
  if (db.bindObject(record, handle, id) != Acad::eOk) return;
  // The record's base takes what it knows of the groups (an entity its layer).
  AcDbDxfTextReader reader(&db, groups, read.at + 1, read.ownEnd, encoding);
  record->dxfInFields(&reader);
  record->setOwnerId(owner);
  record->downgradeOpen();
  record->close();
}

// Takes out of the dictionary the entries that name entities, each with a line: an
// entity belongs to its block, and a dictionary that owned it would copy, erase and file
// it as its own.
void RefuseEntityEntries(const DxfReadObject& read, const std::vector<AcDbDxfGroup>& groups) {
  AcDbDictionary* dictionary = nullptr;
  if (acdbOpenObject(dictionary, read.id, AcDb::kForRead) != Acad::eOk) return;
  std::vector<std::wstring> refused;
  for (AcDbDictionaryIterator it(dictionary); !it.done(); it.next()) {
    if (AcDbEntity::cast(it.objectId().stub()->object) == nullptr) continue;
    refused.push_back(it.name());
    acutPrintf(L"\nDXFIN: %ls: its entry \"%ls\" names %ls: a dictionary owns no entity; the entry is refused\n",
               Where(read, groups).c_str(), it.name(), acdbObjectNamed(it.objectId()).c_str());
  }
  if (!refused.empty() && dictionary->upgradeOpen() == Acad::eOk) {
    for (const std::wstring& key : refused) dictionary->remove(key.c_str());
  }
  dictionary->close();
}

}  // namespace

void CheckDxfReferences(AcDbDatabase& db, const std::vector<DxfReadObject>& read, const std::vector<AcDbDxfGroup>& groups,
                        AcDbDxfEncoding encoding) {
  // In reading order, objects before entities: a definition kept unread is a record by
  // the time the product that names it is checked.
  for (const DxfReadObject& object : read) {
    const AcDbObject* obj = object.id.stub()->object;
    const std::wstring wrong = acdbWrongReference(*obj);
    if (wrong.empty()) {
      if (AcDbDictionary::cast(obj) != nullptr) RefuseEntityEntries(object, groups);
      continue;
    }
    acutPrintf(L"\nDXFIN: %ls could not be read: %ls; it is kept as it was read\n", Where(object, groups).c_str(),
               wrong.c_str());
    KeepAsRead(db, object, groups, encoding);
  }
}

}  // namespace acdb_detail
