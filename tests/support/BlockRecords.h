// Block table records for tests that build drawings by hand: finding one by name,
// adding a new, empty one and appending an entity to one.
#pragma once

#include <gtest/gtest.h>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"

namespace aerodux::test {

// The id of the block record of that name; null when there is none.
inline AcDbObjectId BlockRecordId(AcDbDatabase& db, const wchar_t* name) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbObjectId id;
  if (blocks == nullptr) return id;
  blocks->getAt(name, id);
  blocks->close();
  return id;
}

// Adds an empty block record of that name and answers its id.
inline AcDbObjectId AddBlockRecord(AcDbDatabase& db, const wchar_t* name) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  if (blocks == nullptr) return id;
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  EXPECT_EQ(blocks->add(id, record), Acad::eOk);
  record->close();
  blocks->close();
  return id;
}

// Appends the entity (closed then, owned by the drawing) to the block record; its id.
inline AcDbObjectId AppendTo(AcDbObjectId blockId, AcDbEntity* entity) {
  AcDbBlockTableRecord* block = nullptr;
  EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  if (block == nullptr) return id;
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  block->close();
  return id;
}

}  // namespace aerodux::test
