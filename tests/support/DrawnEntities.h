// What each model-space entity of a drawing draws, drawn alone in a recording session,
// for tests of entity drawing.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcGiRecordingSession.h"

namespace aerodux::test {

struct DrawnEntity {
  const AcRxClass* cls = nullptr;
  AcDbObjectId id;
  std::vector<AcGiRecordedItem> items;
};

// In the order of model space.
inline std::vector<DrawnEntity> DrawModelSpaceEntities(AcDbDatabase& db) {
  std::vector<DrawnEntity> drawn;
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  if (blocks == nullptr) return drawn;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead), Acad::eOk);
  blocks->close();
  if (model == nullptr) return drawn;
  for (const AcDbObjectId& id : model->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    AcGiGeometryRecorder recorder;
    AcGiRecordingSession session(recorder, &db);
    session.drawEntity(entity);
    drawn.push_back({entity->isA(), id, recorder.items()});
    entity->close();
  }
  model->close();
  return drawn;
}

}  // namespace aerodux::test
