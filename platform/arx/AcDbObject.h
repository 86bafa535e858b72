// Root of every database object. A new object belongs to its creator until it is
// added to a database, which owns it from then on (also while erased); the object is
// then reached through acdbOpenObject and given back with close(). An object is open
// for write by one opener, or for read by several, or for notify; opening and closing
// follow the host's rules and statuses.
//
// Before an object open for write is first changed under assertWriteEnabled(true, ...)
// its whole state is recorded through dwgOutFields into the database's undo log; UNDO
// replays the record through dwgInFields. undoFiler() takes partial-undo records
// instead (the object's class first), which UNDO hands to applyPartialUndo.
#pragma once

#include <vector>

#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcGiDrawable.h"
#include "arx/AcResBuf.h"
#include "arx/Acad.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbIdMapping;
class AcDbObject;

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);

class AcDbObject : public AcGiDrawable {
  ACRX_DECLARE_MEMBERS(AcDbObject)

  AcDbObject() = default;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;
  ~AcDbObject() override;

  AcDbObjectId objectId() const { return id_; }
  AcDbObjectId ownerId() const { return ownerId_; }
  Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
  AcDbDatabase* database() const { return id_.database(); }
  AcDbHandle objectHandle() const { return id_.handle(); }
  void getAcDbHandle(AcDbHandle& handle) const { handle = id_.handle(); }

  // Opening state.
  bool isReadEnabled() const { return readers_ > 0 || writer_ || notifiers_ > 0; }
  bool isWriteEnabled() const { return writer_; }
  bool isNotifyEnabled() const { return notifiers_ > 0; }
  bool isErased() const { return erased_; }
  bool isNewObject() const { return id_.isNull(); }
  // Gives back one opening (write first, then read, then notify). Closing a write
  // opening tells the persistent reactors that the object was modified.
  Acad::ErrorStatus close();
  // A sole reader becomes the writer; an entity on a locked layer stays a reader
  // (eOnLockedLayer).
  Acad::ErrorStatus upgradeOpen();
  // The writer becomes a reader (the write is finished as by close).
  Acad::ErrorStatus downgradeOpen();
  // Inside a notification (the object open for notify): the object becomes writable for
  // the changes the notification makes; wasWritable tells whether it was so already.
  // eNotOpenForNotify when no notification has it open.
  Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
  // Gives back what upgradeFromNotify took: unless it was writable before, the object is
  // open for notify only again. The changes tell no reactor.
  Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
  // Marks the object erased (or unerased); it must be open for write. Erased objects
  // stay in the database and can be unerased; lookups skip them.
  Acad::ErrorStatus erase(bool erasing = true);

  void assertReadEnabled() const {}
  // Records the object for undo (autoUndo, once per write opening) before a change.
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // The filer of a partial-undo record for this object while it is open for write and
  // the database records undo; null otherwise. Owned by the database.
  AcDbDwgFiler* undoFiler();

  // Persistent reactors: objects (by id) told when this object is modified or erased.
  Acad::ErrorStatus addPersistentReactor(AcDbObjectId reactorId);
  Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
  bool hasPersistentReactor(AcDbObjectId reactorId) const;
  // The reactors as the host lists them; test each with acdbIsPersistentReactor. The
  // array belongs to the object and changes with its reactors.
  const AcDbVoidPtrArray* reactors() const;

  // Extended data: values of registered applications, each application's part its
  // name (1001) and its values (1000 to 1071), filed with the object in DXF and the
  // drawing file and taken along by its clones. xData gives a chain of the part of the
  // application (in any case), or of every part when regappName is null; null when
  // there is none. The caller owns the chain and frees it with acutRelRb.
  resbuf* xData(const ACHAR* regappName = nullptr) const;
  // Sets the part of each application of the chain (which starts with a 1001); an
  // application's 1001 alone removes its part, and the parts of other applications
  // stay. The object must be open for write (eNotOpenForWrite); every application must
  // be registered in the APPID table of the object's database, or of the working one
  // for an object in none (eRegappIdNotFound, eNoDatabase); a chain extended data
  // cannot hold is eInvalidInput. Nothing changes on a refusal. UNDO puts the former
  // parts back.
  Acad::ErrorStatus setXData(const resbuf* xdata);

  // Filing. The base files the persistent reactors (and in DXF the handle and owner).
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // Reads one partial-undo record of the class (the base reads its own: extended data).
  virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);

  // A copy of this object outside any database, made through its own DWG filing, with
  // its extended data (the caller owns it); null when the class has no creator or the
  // filing fails.
  virtual AcRxObject* clone() const;

  // Clones the object into owner's database, owned by owner, recording the pair in the
  // id map; the clone is given back open for write (the caller closes it), or null
  // when the map held the object already. deepClone copies within one drawing and
  // takes the owned objects along; wblockClone copies into another drawing and also
  // takes along the objects named by hard pointers. The ids in the clones are
  // translated by the database operation that started the clone, at its end.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              bool isPrimary = true) const {
    return subDeepClone(owner, clone, idMap, isPrimary);
  }
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                bool isPrimary = true) const {
    return subWblockClone(owner, clone, idMap, isPrimary);
  }

  // Notifications from objects that have this one as persistent reactor.
  virtual void modified(const AcDbObject* dbObj) {}
  virtual void erased(const AcDbObject* dbObj, bool erasing) {}

 protected:
  virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode) { return Acad::eOk; }
  virtual Acad::ErrorStatus subClose() { return Acad::eOk; }
  virtual Acad::ErrorStatus subErase(bool erasing) { return Acad::eOk; }
  virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         bool isPrimary) const;
  virtual Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const;
  // True when the object may not be upgraded from read to write: an entity on a locked
  // layer.
  virtual bool isOnLockedLayer() const { return false; }

 private:
  friend class AcDbDatabase;
  friend class AcDbObjectAccess;
  friend class AcDbCloner;  // sets the owner and id of the clones it makes
  friend class AcDbTransactionManager;  // records a held object again for a nested transaction
  friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
  Acad::ErrorStatus open(AcDb::OpenMode mode, bool openErased);
  void finishWrite();
  template <class Notify>
  void notifyReactors(Notify notify) const;

  AcDbObjectId id_;
  AcDbObjectId ownerId_;
  std::vector<AcDbObjectId> persistentReactors_;
  mutable AcDbVoidPtrArray reactorView_;
  int readers_ = 0;
  int notifiers_ = 0;
  bool writer_ = true;  // a new object is open for write until it is added and closed
  bool erased_ = false;
  bool undoRecorded_ = false;
};

// Opens the object of the id. The object stays owned by its database; give it back
// with close(). eNullObjectId, eUnknownHandle (no object under the id), eWasErased (80)
// unless openErased, eWasOpenForWrite / eWasOpenForRead by the open rules.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
// The class-checked form: eNotThatKindOfClass (nothing stays open) when the object is
// not a T.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  obj = nullptr;
  AcDbObject* any = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(any, id, mode, openErased);
  if (es != Acad::eOk) return es;
  obj = T::cast(any);
  if (obj == nullptr) {
    any->close();
    return Acad::eNotThatKindOfClass;
  }
  return Acad::eOk;
}

// Reactor entries of AcDbObject::reactors().
bool acdbIsPersistentReactor(void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(void* reactor);
// True when the id names an object (erased or not) of a class an application registered.
bool acdbIsCustomObject(const AcDbObjectId& id);
