// The index of the model-space entities' extents: the candidates of a rectangle follow
// entities added, moved, erased and unerased, keep block-record order, take the entities
// without a box always, and follow a new plane.
#include <gtest/gtest.h>

#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"

namespace {

// Each test gets a fresh database, made the working one for its duration. Entities go in through
// Add and change through Edit, so the index has to learn of every change from the database.
class ExtentsIndex : public ::testing::Test {
 protected:
  ExtentsIndex() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // Unset before db is destroyed, so the host services do not keep a pointer to a database that is
  // gone.
  ~ExtentsIndex() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Appends to model space and closes the entity and the record, since Edit could not open the
  // entity for write while it was still open here. The database owns the entity from then on;
  // tests keep only the id.
  AcDbObjectId Add(AcDbEntity* entity) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    AcDbObjectId id;
    model->appendAcDbEntity(id, entity);
    entity->close();
    model->close();
    return id;
  }
  AcDbObjectId AddLine(const AcGePoint3d& a, const AcGePoint3d& b) { return Add(new AcDbLine(a, b)); }
  // The last argument of the open lets erased entities through; without it the test could not
  // unerase one. The ASSERT leaves only Edit, not the test that called it.
  void Edit(const AcDbObjectId& id, auto&& change) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, true), Acad::eOk);
    change(*entity);
    entity->close();
  }
  // The candidates of the square of the half-size round the point, seen from above.
  std::vector<AcDbObjectId> Around(double x, double y, double half = 2.0,
                                   const AcGeMatrix3d& plane = AcGeMatrix3d::kIdentity) {
    // The rectangle is given by its two corners in the plane's own coordinates: (5, 0) with half 2
    // asks for (3, -2) to (7, 2).
    return db.extentsIndex().candidates(plane, {{AcGePoint2d(x - half, y - half), AcGePoint2d(x + half, y + half)}});
  }

  AcDbDatabase db;
};

TEST_F(ExtentsIndex, CandidatesFollowAddsMovesErasuresAndUnerasuresInBlockOrder) {
  const AcDbObjectId a = AddLine({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = AddLine({100, 0, 0}, {110, 0, 0});
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{a})) << "made at the first question";
  // Takes b from x 100..110, y 0 to x 0..10, y 1, which is inside the square round (5, 0).
  Edit(b, [](AcDbEntity& e) { e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(-100, 1, 0))); });
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{a, b}));
  EXPECT_TRUE(Around(105, 0).empty()) << "moved away";
  Edit(a, [](AcDbEntity& e) { e.erase(); });
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{b}));
  Edit(a, [](AcDbEntity& e) { e.erase(false); });
  const AcDbObjectId c = AddLine({5, -1, 0}, {5, 1, 0});
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{a, b, c})) << "unerased in its place, the new one last";
  EXPECT_EQ(Around(5, 0, 0.5), (std::vector<AcDbObjectId>{a, c})) << "b lies 1 above";
  db.extentsIndex().make();
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{a, b, c})) << "made again";
}

TEST_F(ExtentsIndex, AnEntityWithoutABoxIsACandidateOfEveryQuestion) {
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(500, 500));
  // The bulge makes this an entity whose extents are refused, as the check of getGeomExtents below
  // confirms.
  outline->addVertexAt(1, AcGePoint2d(510, 500), 1.0);
  const AcDbObjectId curved = Add(outline);
  const AcDbObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
  AcDbExtents box;
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, curved, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(entity->getGeomExtents(box), Acad::eNotApplicable);
  entity->close();
  EXPECT_EQ(Around(5, 0), (std::vector<AcDbObjectId>{curved, line}));
  // The square is far from both entities, so only the one without a box is left.
  EXPECT_EQ(Around(-900, 900), (std::vector<AcDbObjectId>{curved}));
}

TEST_F(ExtentsIndex, AnotherPlaneLaysTheBoxesOutAgain) {
  // Seen along x, a line up the z axis lies across the plane's y.
  const AcDbObjectId up = AddLine({50, 0, 0}, {50, 0, 20});
  AcGeMatrix3d alongX;
  // These axes give the plane-to-world matrix; inverted, it takes world points into the plane.
  // (50, 0, z) becomes (0, z, 50), so the line runs from (0, 0) to (0, 20) there.
  alongX.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
  alongX.invert();
  EXPECT_EQ(Around(50, 0), (std::vector<AcDbObjectId>{up}));
  EXPECT_EQ(Around(0, 10, 2.0, alongX), (std::vector<AcDbObjectId>{up}));
  // In this plane the line lies at x = 0, outside 48..52; boxes left over from the plan view would
  // still be found.
  EXPECT_TRUE(Around(50, 0, 2.0, alongX).empty());
  EXPECT_EQ(Around(50, 0), (std::vector<AcDbObjectId>{up})) << "back in plan";
}

}  // namespace
