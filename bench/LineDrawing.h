// A drawing of many lines in model space, (i, 0, 0) to (i, 1, i / 2): the common load of the
// drawing-file, DXF and insertion benchmarks.
#pragma once

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"

inline void AppendLines(AcDbDatabase& db, int count) {
  AcDbBlockTable* blocks = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  for (int i = 0; i < count; ++i) {
    auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0.5 * i));
    model->appendAcDbEntity(line);
    line->close();
  }
  model->close();
}
