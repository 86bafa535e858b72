// Blocks: each block table record owns its entities, in the order they were appended.
// "*Model_Space" and "*Paper_Space" are the layouts; a record added under "*U" (any one
// letter after '*', such as "*a") is anonymous and gets the unique name "*U<n>".
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcArray.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcDbSymbolTable.h"

class AcDbEntity;
class AcDbBlockTableRecordIterator;

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)

  // Appends an entity that is in no database yet: it joins the record's database, the
  // record owns it, and it stays open for write. The record must be open for write and
  // in a database. Undo takes the entity off the list again (a partial record of the id,
  // not a copy of the whole list).
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  // Takes over entities of its database from the blocks that own them: each is unlinked
  // from its owner and appended, in the array's order, after the record's own. The
  // record must be open for write; the entities and their owners must not be open for
  // write elsewhere. Nothing moves when one id is null (eInvalidInput), of another
  // database (eWrongDatabase) or of no entity that can be opened (its opening's status,
  // such as eNotThatKindOfClass); an id of its own, or named twice, stays where it is.
  Acad::ErrorStatus assumeOwnershipOf(const AcArray<AcDbObjectId>& entitiesToMove);
  // An iterator over the entities (the caller deletes it).
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  const std::vector<AcDbObjectId>& entityIds() const { return entities_; }
  // For the file readers: links an entity read with this record as owner.
  void appendEntityId(AcDbObjectId id) { entities_.push_back(id); }
  // For the database's deletion of an erased entity: unlinks its id.
  void removeEntityId(AcDbObjectId id);

  AcGePoint3d origin() const { return origin_; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
  bool isLayout() const;
  bool isAnonymous() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // For this class: the appended id named by the record leaves the list.
  Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

 protected:
  // Draws its entities, shifted so that the block's origin lands at the model origin.
  bool subWorldDraw(AcGiWorldDraw* mode) override;

 private:
  std::vector<AcDbObjectId> entities_;
  AcGePoint3d origin_;
};

class AcDbBlockTableRecordIterator {
 public:
  AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning, bool skipDeleted);

  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const { return index_ < 0 || index_ >= static_cast<int>(ids_.size()); }
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErasedEntity = false) const;

 private:
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> ids_;  // a copy: the record may change while iterating
  int index_ = 0;
};

ACDB_DECLARE_SYMBOL_TABLE(Block)
