/*
 * Keeps a block's entity ids in one ordered list, which appending, moving, filing, undo, iteration
 * and drawing all share. Entities enter through appendAcDbEntity, which also makes them residents
 * of the database, or through assumeOwnershipOf, which first unlinks them from the block that
 * owned them. Both change the list and the entity's owner id together, and code that touches one
 * must keep the other in step. The binary fields carry the origin and the list; the DXF fields
 * written here carry just the name, so a DXF read starts from an empty list that appendEntityId
 * can fill. Iterators walk their own copy of the ids and open one entity at a time.
 */
#include "arx/AcDbBlockTable.h"

#include <algorithm>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbEntity.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewBlockRecord() { return new AcDbBlockTableRecord; }
AcRxObject* NewBlockTable() { return new AcDbBlockTable; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD", NewBlockRecord)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbBlockTable, AcDbSymbolTable, L"TABLE", NewBlockTable)

const ACHAR* AcDbBlockTable::recordDxfName() const { return L"BLOCK_RECORD"; }

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

// The refusals come before the first change, and addAcDbObject is the last step that can fail, so
// a refused entity is neither listed nor given this owner.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  if (entity == nullptr) return Acad::eNullObjectPointer;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (database() == nullptr) return Acad::eNoDatabase;
  if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
  // Supplies the id that the list and the undo record below need, so it has to come first.
  if (Acad::ErrorStatus es = database()->addAcDbObject(id, entity); es != Acad::eOk) return es;
  entity->setOwnerId(objectId());
  // A null layer marks an entity without properties of its own; one that already has a layer keeps
  // what was set on it.
  if (entity->layerId().isNull()) entity->setDatabaseDefaults(database());
  entities_.push_back(id);
  // The append is undone by its id alone: a copy of the whole list for each entity added
  // would make an edit cost what the block holds.
  if (AcDbDwgFiler* undo = undoFiler(); undo != nullptr) {
    // The class goes ahead of the id: applyPartialUndo is handed it as classObj and reads just the
    // id itself, so the two must keep this order.
    undo->writeAddress(desc());
    undo->writeHardOwnershipId(id);
  }
  return Acad::eOk;
}

// A record written by another class goes to the base unread; this class reads exactly the one id
// that appendAcDbEntity wrote.
Acad::ErrorStatus AcDbBlockTableRecord::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) {
  if (classObj != desc()) return AcDbSymbolTableRecord::applyPartialUndo(undoFiler, classObj);
  AcDbHardOwnershipId id;
  if (undoFiler->readHardOwnershipId(&id) != Acad::eOk) return undoFiler->filerStatus();
  // Appended last, it is found from the end.
  const auto found = std::find(entities_.rbegin(), entities_.rend(), id);
  // The base() of a reverse iterator points one past its element, hence the next. With ids 4, 5, 6
  // and 6 found, found.base() is the end, while std::next(found).base() is the 6 to erase. An id
  // no longer listed is no error.
  if (found != entities_.rend()) entities_.erase(std::next(found).base());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::assumeOwnershipOf(const AcArray<AcDbObjectId>& entitiesToMove) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // Every id is checked before any moves, so a refused call changes nothing.
  for (int i = 0; i < entitiesToMove.length(); ++i) {
    const AcDbObjectId& id = entitiesToMove[i];
    if (id.isNull()) return Acad::eInvalidInput;
    if (id.database() != database()) return Acad::eWrongDatabase;
    AcDbEntity* entity = nullptr;
    // The last argument lets erased entities through, so they can move with the others. Opening as
    // AcDbEntity also refuses ids of other kinds of object.
    if (Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForRead, true); es != Acad::eOk) return es;
    entity->close();
  }
  // Has to precede the first change, as it saves the state that undo returns to; placed after the
  // checks, it isn't reached by a refused call.
  assertWriteEnabled();
  for (int i = 0; i < entitiesToMove.length(); ++i) {
    const AcDbObjectId& id = entitiesToMove[i];
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    const AcDbObjectId owner = entity->ownerId();
    // Also handles an id named twice: with 7, 8, 7 the first 7 moves and gets this owner, so the
    // second finds the owner equal and isn't appended again.
    if (owner != objectId()) {
      AcDbBlockTableRecord* previous = nullptr;
      if (!owner.isNull() && acdbOpenObject(previous, owner, AcDb::kForWrite, true) == Acad::eOk) {
        previous->removeEntityId(id);
        previous->close();
      }
      entity->setOwnerId(objectId());
      entities_.push_back(id);
    }
    entity->close();
  }
  return Acad::eOk;
}

// The record is used only while the iterator is built, so it may be closed before the iteration
// ends.
Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  iterator = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
  return Acad::eOk;
}

// Removes each occurrence and keeps the order of the rest; an id that isn't listed changes
// nothing.
void AcDbBlockTableRecord::removeEntityId(AcDbObjectId id) {
  entities_.erase(std::remove(entities_.begin(), entities_.end(), id), entities_.end());
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
  assertWriteEnabled();
  origin_ = origin;
  return Acad::eOk;
}

// The blocks of further paper layouts are "*Paper_Space" followed by a number
// (AcDbLayoutManager::createLayout).
bool AcDbBlockTableRecord::isLayout() const {
  const std::wstring& name = getName();
  const std::wstring paper = ACDB_PAPER_SPACE;
  if (name == ACDB_MODEL_SPACE || name == paper) return true;
  // "*Paper_Space12" passes and "*Paper_Space1a" fails at the 'a'. The comparison is exact, case
  // included.
  return name.size() > paper.size() && name.compare(0, paper.size(), paper) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(paper.size()), name.end(),
                     [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool AcDbBlockTableRecord::isAnonymous() const {
  // Layout names start with '*' too, so they are ruled out first; the empty test must come before
  // front(), which needs a character.
  return !isLayout() && !getName().empty() && getName().front() == L'*';
}

// Reads in the order dwgOutFields writes, into locals, so a failed read leaves the origin and the
// list as they were.
Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  AcGePoint3d origin;
  Adesk::UInt32 count = 0;
  filer->readPoint3d(&origin);
  filer->readUInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> entities;
  // The list grows as ids are read and is not sized from count, so a count larger than the data
  // ends at the first failed read.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
    entities.push_back(id);
  }
  origin_ = origin;
  entities_ = std::move(entities);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(origin_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(entities_.size()));
  // Filed as hard ownership, the kind that a clone filer stores beside each id.
  for (const AcDbObjectId& id : entities_) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbBlockTableRecord");
  filer->writeString(2, getName());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  // Ids from before the read would otherwise stay in front of those linked afterwards.
  entities_.clear();
  return readDxfRecord(filer, L"AcDbBlockTableRecord");
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning,
                                                           bool skipDeleted)
    : ids_(record != nullptr ? record->entityIds() : std::vector<AcDbObjectId>{}) {
  start(atBeginning, skipDeleted);
}

// Moves on in the direction of travel until an entity is usable or the list ends. done() is tested
// first because it guards the index used after it.
void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  while (!done() && skipDeleted && (ids_[static_cast<size_t>(index_)].isErased() ||
                                    !ids_[static_cast<size_t>(index_)].isValid())) {
    index_ += forward ? 1 : -1;
  }
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  // The size is cast before the subtraction, so an empty list gives -1, which done() takes as
  // finished, and not a wrapped unsigned value.
  index_ = atBeginning ? 0 : static_cast<int>(ids_.size()) - 1;
  skip(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  // A finished iterator stays finished, even when stepped the other way; start() is needed to use
  // it again.
  if (done()) return;
  index_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[static_cast<size_t>(index_)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
  entity = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getEntityId(id); es != Acad::eOk) return es;
  return acdbOpenObject(entity, id, mode, openErasedEntity);
}

bool AcDbBlockTableRecord::subWorldDraw(AcGiWorldDraw* mode) {
  AcGiWorldGeometry& geometry = mode->geometry();
  // With the origin at (5, 0, 0), a point at (7, 1, 0) is drawn at (2, 1, 0).
  geometry.pushModelTransform(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin_));
  for (const AcDbObjectId id : entities_) {
    // Leaves the loop and not the method, so the pushed transform is still popped.
    if (mode->regenAbort()) break;
    AcDbEntity* entity = nullptr;
    // Erased entities are not asked for here, so they fail to open and are passed over without
    // ending the drawing.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // The entity closes even when its drawing throws.
    struct Close {
      AcDbEntity* e;
      ~Close() { e->close(); }
    } close{entity};
    if (entity->visibility() == AcDb::kVisible) geometry.draw(entity);
  }
  geometry.popModelTransform();
  return true;
}
