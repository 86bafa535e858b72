/*
 * Keeps a sorted map from text keys to object ids and files it in DWG and DXF form. Erasing an
 * object leaves its id in the map, so lookups, counts, DXF output and iteration filter with Live,
 * while remove, setName and DWG output work on the raw map. Changes go through setAt, remove and
 * setName, which check for write access before they touch the map. The iterator walks its own copy
 * of the entries.
 */
#include "arx/AcDbDictionary.h"

#include <cwctype>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewDictionary() { return new AcDbDictionary; }

bool Live(AcDbObjectId id) { return id.isValid() && !id.isErased(); }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbDictionary, AcDbObject, L"DICTIONARY", NewDictionary)

bool AcDbNoCaseLess::operator()(const std::wstring& a, const std::wstring& b) const {
  // Compares the common length first, so "AB" against "abc" ties on two characters and the shorter
  // sorts first (2 < 3). dwgInFields checks filed keys against this same order, so changing it
  // would make it refuse drawings already saved.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto ca = std::towupper(a[i]);
    const auto cb = std::towupper(b[i]);
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObjectId& entryId) const {
  entryId = AcDbObjectId::kNull;
  if (entryName == nullptr) return Acad::eInvalidKey;
  auto it = entries_.find(entryName);
  if (it == entries_.end() || !Live(it->second)) return Acad::eKeyNotFound;
  entryId = it->second;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const {
  entryObj = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(entryName, id); es != Acad::eOk) return es;
  return acdbOpenObject(entryObj, id, mode);
}

// A linear scan by id; an object entered under several keys gives the first in key order.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objId, std::wstring& name) const {
  for (const auto& [key, id] : entries_) {
    if (id == objId && Live(id)) {
      name = key;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* entryName) const {
  AcDbObjectId id;
  return getAt(entryName, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId objId) const {
  std::wstring name;
  return nameAt(objId, name) == Acad::eOk;
}

// Counted by a walk because entries_.size() includes erased entries.
Adesk::UInt32 AcDbDictionary::numEntries() const {
  Adesk::UInt32 n = 0;
  for (const auto& entry : entries_) n += Live(entry.second) ? 1 : 0;
  return n;
}

std::wstring AcDbDictionary::uniqueKey() const {
  for (int n = 1;; ++n) {
    // Tries numbers from 1 and takes the first gap: with *A1 and *A3 present the result is *A2.
    // Keys of erased entries still count as taken.
    std::wstring key = L"*A" + std::to_wstring(n);
    if (entries_.find(key) == entries_.end()) return key;
  }
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId) {
  retObjId = AcDbObjectId::kNull;
  if (srchKey == nullptr || *srchKey == L'\0') return Acad::eInvalidKey;
  if (newValue == nullptr) return Acad::eNullObjectPointer;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (database() == nullptr) return Acad::eNoDatabase;
  if (newValue->database() != nullptr && newValue->database() != database()) return Acad::eWrongDatabase;
  const std::wstring key = std::wstring(srchKey) == L"*" ? uniqueKey() : std::wstring(srchKey);
  assertWriteEnabled();
  // An object without an id joins the database first, since the map stores ids; if that fails, the
  // entries are still unchanged.
  if (newValue->objectId().isNull()) {
    AcDbObjectId id;
    if (Acad::ErrorStatus es = database()->addAcDbObject(id, newValue); es != Acad::eOk) return es;
  }
  auto it = entries_.find(key);
  // The id comparison keeps an object entered again under its own key from being erased. If the
  // old object cannot be opened for write, its entry is still replaced.
  if (it != entries_.end() && it->second != newValue->objectId()) {
    AcDbObject* old = nullptr;
    if (acdbOpenObject(old, it->second, AcDb::kForWrite) == Acad::eOk) {
      old->erase();
      old->close();
    }
  }
  // Assigning to an existing key keeps the stored spelling: setting "DOOR" over "Door" leaves
  // "Door".
  entries_[key] = newValue->objectId();
  newValue->setOwnerId(objectId());
  retObjId = newValue->objectId();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
  returnId = AcDbObjectId::kNull;
  if (key == nullptr) return Acad::eInvalidKey;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // No Live check here, so an erased object's entry can be taken out too.
  auto it = entries_.find(key);
  if (it == entries_.end()) return Acad::eKeyNotFound;
  assertWriteEnabled();
  // Copied before the erase, which invalidates the iterator.
  returnId = it->second;
  entries_.erase(it);
  if (AcDbObject* obj = returnId.stub() != nullptr ? returnId.stub()->object : nullptr) {
    // An object that has since been given another owner keeps it.
    if (obj->ownerId() == objectId()) obj->setOwnerId(AcDbObjectId::kNull);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
  std::wstring name;
  // Searches the map directly instead of calling nameAt, which would miss erased objects.
  for (const auto& [key, id] : entries_) {
    if (id == objId) {
      name = key;
      break;
    }
  }
  if (name.empty()) return Acad::eKeyNotFound;
  return remove(name.c_str());
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
  if (oldName == nullptr || newName == nullptr || *newName == L'\0') return Acad::eInvalidKey;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  auto it = entries_.find(oldName);
  if (it == entries_.end()) return Acad::eKeyNotFound;
  // The search also sees erased entries, so their keys block a rename until they are removed.
  if (entries_.find(newName) != entries_.end()) return Acad::eDuplicateKey;
  assertWriteEnabled();
  const AcDbObjectId id = it->second;
  entries_.erase(it);
  entries_[newName] = id;
  return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(this); }

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  // Filled aside, so a failed read leaves the present entries as they were.
  Entries entries;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    std::wstring key;
    AcDbHardOwnershipId id;
    filer->readString(key);
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    // The writer walks the entries in key order, each key once: a key out of that order
    // or twice (also in another case) is damage, which the map would hide.
    if (!entries.empty() && !AcDbNoCaseLess()(entries.rbegin()->first, key)) {
      filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
      return Acad::eDwgObjectImproperlyRead;
    }
    // The check above proved the key greater than the last one, so the end is the exact place for
    // it.
    entries.emplace_hint(entries.end(), key, id);
  }
  entries_ = std::move(entries);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // Counts erased entries too, because the loop below writes every entry; the reader relies on the
  // two agreeing.
  filer->writeUInt32(static_cast<Adesk::UInt32>(entries_.size()));
  for (const auto& [key, id] : entries_) {
    filer->writeString(key);
    filer->writeHardOwnershipId(id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbDictionary");
  filer->writeInt16(281, 1);
  for (const auto& [key, id] : entries_) {
    if (!Live(id)) continue;
    filer->writeString(AcDb::kDxfXTextString, key);
    filer->writeObjectId(AcDb::kDxfSoftOwnershipId, id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbDictionary")) return filer->filerStatus();
  Entries entries;
  // Carries the name from its group to the id group that follows, across calls of the lambda.
  std::wstring key;
  Acad::ErrorStatus es = acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype == AcDb::kDxfXTextString) {
      key = acdb_detail::Text(rb);
    } else if (rb.restype == AcDb::kDxfSoftOwnershipId || rb.restype == AcDb::kDxfHardOwnershipId) {
      AcDbObjectId id;
      acdbGetObjectId(id, rb.resval.rlname);
      // An id without a name, or one that resolves to nothing, is dropped. A repeated key takes
      // the later id, where dwgInFields would fail.
      if (!key.empty() && !id.isNull()) entries[key] = id;
      // Without this, a second id in a row would overwrite the entry just made.
      key.clear();
    } else if (rb.restype != 281) {
      return false;  // the hard-owner flag (280) and what else other writers give
    }
    return true;
  });
  entries_ = std::move(entries);
  return es;
}

AcDbDictionaryIterator::AcDbDictionaryIterator(const AcDbDictionary* dictionary) {
  // Copying lets callers change the dictionary while iterating; entries added later are not seen.
  // A null dictionary gives an iterator that is done at once.
  if (dictionary != nullptr) entries_.assign(dictionary->entries_.begin(), dictionary->entries_.end());
  skipErased();
}

void AcDbDictionaryIterator::skipErased() {
  while (!done() && !Live(entries_[index_].second)) ++index_;
}

// The pointer is into the iterator's copy, so it is valid only while the iterator lives.
const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : entries_[index_].first.c_str(); }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : entries_[index_].second; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, entries_[index_].second, mode);
}

bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++index_;
  // Erasure is tested at each step, so objects erased during the walk are passed over: with
  // entries 0 to 2 and 1 erased, next goes from 0 to 2.
  skipErased();
  return !done();
}
