// An application's entity that does not break itself up explodes into what it draws for
// explode: flat polylines and circles with its properties, copies of the entities of the
// blocks it draws; the host's own entities do not explode so.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "support/BlockRecords.h"

namespace {

// Draws, for explode only: a triangle in the plane x = 5, a helix piece that leaves its
// plane, a circle, a shell, and the block record of `block` moved by (100, 0, 0).
class Drawn : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(Drawn)
  static AcRxObject* make() { return new Drawn; }
  AcDbObjectId block;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    if (mode->regenType() != kAcGiForExplode) return true;
    AcGiWorldGeometry& g = mode->geometry();
    const AcGePoint3d triangle[] = {{5, 0, 0}, {5, 1, 0}, {5, 0, 1}, {5, 0, 0}};
    g.polyline(4, triangle);
    const AcGePoint3d helix[] = {{0, 0, 0}, {1, 1, 1}, {0, 2, 2}, {-1, 1, 3}};
    g.polyline(4, helix);
    mode->subEntityTraits().setColor(1);
    g.circle(AcGePoint3d(0, 0, 7), 2, AcGeVector3d::kYAxis);
    const AcGePoint3d corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Adesk::Int32 faces[] = {3, 0, 1, 2};
    g.shell(3, corners, 4, faces);
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, block, AcDb::kForRead) == Acad::eOk) {
      g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));
      g.draw(record);
      g.popModelTransform();
      record->close();
    }
    return true;
  }
};

AcRxClass* drawnClass = nullptr;
AcRxClass* Drawn::desc() { return drawnClass; }
AcRxClass* Drawn::isA() const { return drawnClass; }

TEST(ExplodeByDrawing, AnApplicationEntityBreaksIntoWhatItDrawsForExplode) {
  drawnClass = newAcRxClass(L"Drawn", L"AcDbEntity", 0, 0, 0, &Drawn::make);
  AcDbDatabase db;
  const AcDbObjectId blockId = aerodux::test::AddBlockRecord(db, L"PART");
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, blockId, AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  record->appendAcDbEntity(line);
  line->close();
  record->close();

  Drawn entity;
  entity.block = blockId;
  entity.setColorIndex(3);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(entity.explode(parts), Acad::eOk);
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* part : parts) owned.emplace_back(static_cast<AcDbEntity*>(part));
  // The block's line first (taken as it was drawn), then the triangle and the circle.
  ASSERT_EQ(owned.size(), 3u);
  auto* copy = AcDbLine::cast(owned[0].get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->startPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
  EXPECT_TRUE(copy->endPoint().isEqualTo(AcGePoint3d(101, 0, 0)));
  auto* triangle = AcDbPolyline::cast(owned[1].get());
  ASSERT_NE(triangle, nullptr);
  EXPECT_TRUE(triangle->normal().isParallelTo(AcGeVector3d::kXAxis));
  ASSERT_EQ(triangle->numVerts(), 4u);
  AcGePoint3d corner;
  triangle->getPointAt(2, corner);
  EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(5, 0, 1), AcGeTol()));
  EXPECT_EQ(triangle->colorIndex(), 3);
  auto* circle = AcDbCircle::cast(owned[2].get());
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(0, 0, 7)));
  EXPECT_DOUBLE_EQ(circle->radius(), 2);
  EXPECT_TRUE(circle->normal().isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_EQ(circle->colorIndex(), 1);

  AcDbVoidPtrArray none;
  EXPECT_EQ(AcDbLine().explode(none), Acad::eNotApplicable);
  deleteAcRxClass(drawnClass);
  drawnClass = nullptr;
}

}  // namespace
