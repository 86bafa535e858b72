// Shared pieces of the plan outline tests: a drawing with the program linetypes and the
// polylines an outline left in its model space.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "acge/AcGePoint2d.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbPolyline.h"

namespace outline_test {

inline const std::wstring kLinetypeFile = L"" AERODUX_SOURCE_DIR "/data/Aerodux.lin";

struct Polyline {
  std::vector<AcGePoint2d> vertices;
  bool closed = false;
  std::wstring layer;
  std::wstring linetype;
  int color = 0;
};

// Calls each with every entity of the block record (erased ones left out), open for
// read, in drawing order.
template <class Each>
void ForEachEntity(AcDbDatabase& db, Each each, const wchar_t* block = ACDB_MODEL_SPACE) {
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* record = nullptr;
  blocks->getAt(block, record, AcDb::kForRead);
  blocks->close();
  if (record == nullptr) return;
  AcDbBlockTableRecordIterator* it = nullptr;
  record->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    each(entity);
    entity->close();
  }
  delete it;
  record->close();
}

// The polylines of model space, in drawing order (erased ones left out).
inline std::vector<Polyline> ModelSpacePolylines(AcDbDatabase& db) {
  std::vector<Polyline> found;
  AcDbBlockTable* blocks = nullptr;
  if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return found;
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (model == nullptr) return found;
  AcDbBlockTableRecordIterator* it = nullptr;
  model->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    if (const auto* polyline = AcDbPolyline::cast(entity)) {
      Polyline p;
      for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d v;
        polyline->getPointAt(i, v);
        p.vertices.push_back(v);
      }
      p.closed = polyline->isClosed();
      p.layer = polyline->layer();
      p.linetype = polyline->linetype();
      p.color = polyline->colorIndex();
      found.push_back(p);
    }
    entity->close();
  }
  delete it;
  model->close();
  return found;
}

// The smallest |x| of a vertex on the long sides (y = ±100) of a duct along x, within
// the reach (|x| < 500) of one crossing it along y: where the visible sides stop before
// the crossing.
inline double InnerSideEnd(const std::vector<Polyline>& polylines) {
  double nearest = 1e300;
  for (const Polyline& p : polylines) {
    for (const AcGePoint2d& v : p.vertices) {
      if (std::abs(std::abs(v.y) - 100) < 1e-6 && std::abs(v.x) < 500 - 1e-6) nearest = std::min(nearest, std::abs(v.x));
    }
  }
  return nearest;
}

}  // namespace outline_test
