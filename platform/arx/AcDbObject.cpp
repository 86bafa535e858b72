/*
 * Carries a database object through its openings: acdbOpenObject turns an id into a pointer and
 * counts the opening, and close or downgradeOpen ends a write by telling the extents index and
 * then the persistent reactors. While the object is writable, assertWriteEnabled hands its state
 * to the undo log, so it has to run before a member is changed. The DWG and DXF methods here file
 * the reactor list, and clone makes its copy by sending the object through the same DWG filing.
 * Extended data is held outside the object, so clone and applyPartialUndo set it separately.
 */
#include "arx/AcDbObject.h"

#include <algorithm>
#include <cstdint>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbMainThread.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcDbXData.h"
#include "arx/AcRxClass.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbObject, AcRxObject, L"", nullptr)

const AcDbObjectId AcDbObjectId::kNull;

// A null id, or one whose object is not read yet, counts as not erased; without isValid a null
// pointer would be followed.
bool AcDbObjectId::isErased() const { return isValid() && stub_->object->isErased(); }

std::strong_ordering AcDbObjectId::operator<=>(const AcDbObjectId& other) const {
  if (stub_ == other.stub_) return std::strong_ordering::equal;
  if (stub_ == nullptr) return std::strong_ordering::less;
  if (other.stub_ == nullptr) return std::strong_ordering::greater;
  if (stub_->database == other.stub_->database) return stub_->handle <=> other.stub_->handle;
  // Handles of different databases cannot be compared in a useful way, so the order falls back to
  // the database addresses. std::less orders unrelated pointers totally, which the built-in
  // operator does not promise.
  return std::less<const void*>()(stub_->database, other.stub_->database) ? std::strong_ordering::less
                                                                          : std::strong_ordering::greater;
}

// The kept groups, extended data among them, are looked up by the object's pointer and are no
// member of it, so they have to be dropped here.
AcDbObject::~AcDbObject() { acdb_detail::ForgetDxfKeptGroups(this); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
  ownerId_ = ownerId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::open(AcDb::OpenMode mode, bool openErased) {
  acdbAssertMainThread("host object opened", this);
  if (erased_ && !openErased) return Acad::eWasErased;
  switch (mode) {
    case AcDb::kForRead:
      if (writer_) return Acad::eWasOpenForWrite;
      ++readers_;
      break;
    case AcDb::kForWrite:
      if (writer_) return Acad::eWasOpenForWrite;
      if (readers_ > 0) return Acad::eWasOpenForRead;
      writer_ = true;
      undoRecorded_ = false;
      break;
    // Neither readers nor a writer stand in the way of a notify opening, so a reactor can be told
    // while someone has it open.
    case AcDb::kForNotify:
      ++notifiers_;
      break;
  }
  return subOpen(mode);
}

template <class Notify>
void AcDbObject::notifyReactors(Notify notify) const {
  // A copy: a reactor may change this object's reactor list while it is told.
  const std::vector<AcDbObjectId> reactors = persistentReactors_;
  for (const AcDbObjectId& id : reactors) {
    AcDbObject* reactor = nullptr;
    // A reactor that is erased or has no object is passed over, and the rest are still told.
    if (acdbOpenObject(reactor, id, AcDb::kForNotify) != Acad::eOk) continue;
    notify(reactor);
    reactor->close();
  }
}

void AcDbObject::finishWrite() {
  // Cleared before anyone is told: a reactor that opens this object from modified() would
  // otherwise get eWasOpenForWrite.
  writer_ = false;
  undoRecorded_ = false;
  if (AcDbDatabase* db = database(); db != nullptr) db->extentsIndex().objectWritten(*this);
  notifyReactors([this](AcDbObject* reactor) { reactor->modified(this); });
}

Acad::ErrorStatus AcDbObject::close() {
  acdbAssertMainThread("host object closed", this);
  if (id_.isNull()) return Acad::eNotInDatabase;
  const Acad::ErrorStatus es = subClose();
  // A notification opens an object that may be open for write already (a group telling
  // its own member); its close ends that opening, never the writer's.
  if (notifiers_ > 0) {
    --notifiers_;
  } else if (writer_) {
    finishWrite();
  } else if (readers_ > 0) {
    --readers_;
  } else {
    return Acad::eNotOpenForRead;
  }
  return es;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  acdbAssertMainThread("host object upgraded", this);
  if (writer_) return Acad::eWasOpenForWrite;
  if (readers_ == 0) return Acad::eNotOpenForRead;
  // The caller must be the only reader, since a second one would see the object change during its
  // read opening.
  if (readers_ > 1) return Acad::eHadMultipleReaders;
  if (isOnLockedLayer()) return Acad::eOnLockedLayer;
  readers_ = 0;
  writer_ = true;
  undoRecorded_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  acdbAssertMainThread("host object downgraded", this);
  if (!writer_) return Acad::eWasNotOpenForWrite;
  // The reactors hear of the change while neither a writer nor this reader is entered; the reader
  // is counted afterwards.
  finishWrite();
  readers_ = 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
  if (notifiers_ == 0) return Acad::eNotOpenForNotify;
  // The caller keeps this value and hands it to downgradeToNotify. If a writer was there already,
  // its flag and its undo record are left as they are.
  wasWritable = writer_;
  if (!writer_) {
    writer_ = true;
    undoRecorded_ = false;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
  if (notifiers_ == 0) return Acad::eNotOpenForNotify;
  if (!wasWritable) {
    // The flag is cleared directly and not through finishWrite, so changes made inside a
    // notification do not start another round of modified() calls.
    writer_ = false;
    undoRecorded_ = false;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!writer_) return Acad::eNotOpenForWrite;
  // Erasing twice is refused, but unerasing an object that is not erased does nothing and
  // succeeds.
  if (erasing == erased_) return erasing ? Acad::eWasErased : Acad::eOk;
  // The derived class can refuse before anything is recorded or changed. After that the undo
  // record precedes the new flag, and the reactors come last so that they see the object in its
  // new state.
  if (Acad::ErrorStatus es = subErase(erasing); es != Acad::eOk) return es;
  assertWriteEnabled();
  erased_ = erasing;
  notifyReactors([this, erasing](AcDbObject* reactor) { reactor->erased(this, erasing); });
  return Acad::eOk;
}

void AcDbObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
  // Once an opening has its record, later calls return here: undo needs the state before the first
  // change, not the steps in between. An object with a null id is in no database and has no log to
  // go to.
  if (!writer_ || !autoUndo || undoRecorded_ || id_.isNull()) return;
  AcDbDatabase* db = database();
  if (db == nullptr || !db->undoLog().enabled()) return;
  db->undoLog().recordState(this);
  undoRecorded_ = true;
}

AcDbDwgFiler* AcDbObject::undoFiler() {
  if (!writer_ || id_.isNull()) return nullptr;
  AcDbDatabase* db = database();
  if (db == nullptr || !db->undoLog().enabled()) return nullptr;
  return db->undoLog().partialFiler(id_);
}

Acad::ErrorStatus AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
  if (reactorId.isNull()) return Acad::eNullObjectId;
  assertWriteEnabled();
  // Adding the same reactor again keeps one entry and still returns eOk, so a single removal is
  // enough.
  if (!hasPersistentReactor(reactorId)) persistentReactors_.push_back(reactorId);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
  assertWriteEnabled();
  auto it = std::find(persistentReactors_.begin(), persistentReactors_.end(), reactorId);
  if (it == persistentReactors_.end()) return Acad::eKeyNotFound;
  persistentReactors_.erase(it);
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
  return std::find(persistentReactors_.begin(), persistentReactors_.end(), reactorId) != persistentReactors_.end();
}

// Persistent reactors are listed as their stubs with the lowest bit set; stubs are
// aligned, so the bit tells them from any transient reactor pointer.
const AcDbVoidPtrArray* AcDbObject::reactors() const {
  // The one array is refilled on each call, so a pointer obtained earlier shows the new contents
  // too.
  reactorView_.removeAll();
  for (const AcDbObjectId& id : persistentReactors_) {
    reactorView_.append(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(id.stub()) | 1u));
  }
  return &reactorView_;
}

bool acdbIsPersistentReactor(void* reactor) { return (reinterpret_cast<std::uintptr_t>(reactor) & 1u) != 0; }

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) {
  if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId::kNull;
  // Clearing the lowest bit gives the stub back: a stub at 0x1000 is listed as 0x1001 and returns
  // as 0x1000.
  return AcDbObjectId(reinterpret_cast<AcDbStub*>(reinterpret_cast<std::uintptr_t>(reactor) & ~std::uintptr_t{1}));
}

bool acdbIsCustomObject(const AcDbObjectId& id) {
  const AcDbObject* object = id.isValid() ? id.stub()->object : nullptr;
  const AcRxClass* cls = object != nullptr ? object->isA() : nullptr;
  return cls != nullptr && !cls->isBuiltin();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  // Collected aside so that a failed read leaves the present list alone. Null ids are dropped, so
  // the list may end up shorter than the count.
  std::vector<AcDbObjectId> reactors;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    // Each id is at least one item; a damaged count ends at the first failed read.
    if (filer->readSoftPointerId(&id) != Acad::eOk) return filer->filerStatus();
    if (!id.isNull()) reactors.push_back(id);
  }
  persistentReactors_ = std::move(reactors);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The count goes first because dwgInFields reads that many ids; clone and the undo records rely
  // on both methods keeping this layout.
  filer->writeUInt32(static_cast<Adesk::UInt32>(persistentReactors_.size()));
  for (const AcDbObjectId& id : persistentReactors_) filer->writeSoftPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  filer->writeAcDbHandle(AcDb::kDxfHandle, objectHandle());
  if (!persistentReactors_.empty()) {
    filer->writeString(AcDb::kDxfControlString, L"{ACAD_REACTORS");
    for (const AcDbObjectId& id : persistentReactors_) filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
    filer->writeString(AcDb::kDxfControlString, L"}");
  }
  filer->writeObjectId(AcDb::kDxfSoftPointerId, ownerId_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  // The reader has bound the handle and owner already; here they are only passed over.
  // Reactors are the ids inside the {ACAD_REACTORS group; the other 102 groups (an
  // extension dictionary, an application's) are kept whole by a filer that keeps groups.
  std::vector<AcDbObjectId> reactors;
  bool inReactors = false;
  bool inOtherGroup = false;
  // For the groups 5, 102 {ACAD_REACTORS, 330, 102 }, 330 the first 330 becomes a reactor, the
  // brace clears inReactors, and the second 330 is taken as the owner and ends the loop.
  for (;;) {
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk) break;
    if (rb.restype == AcDb::kDxfHandle || rb.restype == 105) continue;  // 105: dimension styles
    if (rb.restype == AcDb::kDxfControlString) {
      const std::wstring text = rb.resval.rstring != nullptr ? rb.resval.rstring : L"";
      if (text == L"{ACAD_REACTORS" && !inOtherGroup) {
        inReactors = true;
      } else if (text == L"}" && inReactors) {
        inReactors = false;
      } else {
        acdb_detail::KeepLastItem(filer);
        inOtherGroup = text != L"}";
      }
      continue;
    }
    if (inOtherGroup) {
      acdb_detail::KeepLastItem(filer);
      continue;
    }
    if (inReactors) {
      AcDbObjectId id;
      // A handle that gives no id is skipped without failing the read.
      if (acdbGetObjectId(id, rb.resval.rlname) == Acad::eOk && !id.isNull()) reactors.push_back(id);
      continue;
    }
    if (rb.restype == AcDb::kDxfSoftPointerId) break;  // the owner ends the object's own part
    // This item belongs to whatever is read next, so it goes back to the filer.
    filer->pushBackItem();
    break;
  }
  persistentReactors_ = std::move(reactors);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) {
  if (classObj != AcDbObject::desc()) return Acad::eWrongObjectType;
  AcDbXDataGroups groups;
  if (Acad::ErrorStatus es = acdb_detail::ReadXDataGroups(undoFiler, groups); es != Acad::eOk) return es;
  acdb_detail::SetExtendedData(this, groups);
  return Acad::eOk;
}

AcRxObject* AcDbObject::clone() const {
  // No class: the object's application is unloaded.
  const AcRxClass* cls = isA();
  AcRxObject* made = cls != nullptr ? cls->create() : nullptr;
  auto* copy = AcDbObject::cast(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  // The copy has a null id, so reading into it records no undo. Both filers use kCopyFiler and the
  // source's database.
  AcDbDwgByteFiler out(AcDb::kCopyFiler, database());
  if (dwgOutFields(&out) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  AcDbDwgByteFiler in(AcDb::kCopyFiler, database(), out.bytes());
  if (copy->dwgInFields(&in) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  // The extended data goes along (a record kept whole files its own).
  if (const AcDbDxfKeptGroups* kept = acdbDxfKeptGroups(this); kept != nullptr) {
    acdb_detail::SetExtendedData(copy, kept->extendedData());
  }
  return copy;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  // Cleared first, so obj is null after any failure.
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbObject* target = id.stub()->object;
  if (target == nullptr) return Acad::eUnknownHandle;
  const Acad::ErrorStatus es = target->open(mode, openErased);
  if (es != Acad::eOk) return es;
  obj = target;
  return Acad::eOk;
}
