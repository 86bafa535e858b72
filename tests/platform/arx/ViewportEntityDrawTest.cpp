// The host's own entities drawn into a viewport drawing, the spline through fit points,
// and the deletion of erased objects from a database that records no undo.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "arx/AcDbArc.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbSpline.h"
#include "arx/AcGiRecordingSession.h"
#include "support/TestSupport.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// Takes over a new entity and gives back only its id. The entity is closed here, so a test has to
// open it again through the id before it reads or changes it.
AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTable* blocks = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  AcDbObjectId id;
  model->appendAcDbEntity(id, entity);
  entity->close();
  model->close();
  return id;
}

AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& p : points) array.append(p);
  return array;
}

// What the entity draws into a viewport drawing and into a world drawing.
struct BothDrawings {
  AcGiGeometryRecorder viewport, world;
};

// The entity need not belong to the database, which is only passed to the sessions. Each session
// records into its own recorder, so the two drawings can be compared item by item. The recorders
// are declared before the sessions that refer to them and so outlive them.
BothDrawings DrawBoth(AcDbDatabase& db, AcDbEntity* entity) {
  BothDrawings drawn;
  AcGiRecordingSession inViewport(drawn.viewport, &db);
  entity->viewportDraw(&inViewport.viewportDraw());
  AcGiRecordingSession inWorld(drawn.world, &db);
  entity->worldDraw(&inWorld.worldDraw());
  return drawn;
}

TEST(ViewportEntityDraw, LinesArcsCirclesPolylinesAndSplinesDrawTheirWorldGraphicsIntoAViewport) {
  AcDbDatabase db;
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, {0, 0}, 1.0);
  polyline->addVertexAt(1, {10, 0});
  polyline->addVertexAt(2, {10, 10});
  // These entities are never appended to the database, so the loop below has to delete each of
  // them itself.
  AcDbEntity* entities[] = {new AcDbLine({0, 0, 0}, {5, 5, 0}), new AcDbArc({1, 1, 0}, 2, 0, 1.5),
                            new AcDbCircle({3, 3, 0}, AcGeVector3d::kZAxis, 4), polyline,
                            new AcDbSpline(Points({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}))};
  // The kind of the first item each entity draws. The polyline starts with an arc because its
  // first vertex has bulge 1, and the spline is drawn as a polyline of its samples.
  const Kind kinds[] = {Kind::kPolyline, Kind::kArc, Kind::kCircle, Kind::kArc, Kind::kPolyline};
  for (int i = 0; i < 5; ++i) {
    const BothDrawings drawn = DrawBoth(db, entities[i]);
    ASSERT_FALSE(drawn.viewport.items().empty()) << i;
    // Equal sizes are asserted first because the loop below uses one index for both recordings.
    ASSERT_EQ(drawn.viewport.size(), drawn.world.size()) << i;
    EXPECT_EQ(drawn.viewport.items()[0].kind, kinds[i]) << i;
    for (size_t k = 0; k < drawn.world.size(); ++k) {
      EXPECT_EQ(drawn.viewport.items()[k].points, drawn.world.items()[k].points) << i;
    }
    delete entities[i];
  }
}

TEST(ViewportEntityDraw, WideSegmentsOfAPolylineAreFilledBands) {
  AcDbDatabase db;
  AcDbPolyline polyline;
  polyline.addVertexAt(0, {0, 0}, 0.0, 2.0, 4.0);   // straight, 2 wide growing to 4
  polyline.addVertexAt(1, {10, 0}, 1.0, 1.0, 1.0);  // a half turn about (15, 0), 1 wide
  polyline.addVertexAt(2, {20, 0});
  polyline.addVertexAt(3, {30, 0});                 // a plain line
  const BothDrawings drawn = DrawBoth(db, &polyline);
  ASSERT_EQ(drawn.viewport.size(), 3u);
  const auto& band = drawn.viewport.items()[0];
  ASSERT_EQ(band.kind, Kind::kPolygon);
  // The corners run along the left side and back along the right, at half the width from the axis:
  // 2 / 2 = 1 at x = 0 and 4 / 2 = 2 at x = 10.
  const std::vector<AcGePoint3d> expected = {{0, 1, 0}, {10, 2, 0}, {10, -2, 0}, {0, -1, 0}};
  ASSERT_EQ(band.points.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(band.points[k].isEqualTo(expected[k])) << k;
  const auto& arc = drawn.viewport.items()[1];
  ASSERT_EQ(arc.kind, Kind::kPolygon);
  // 16 steps over the half turn, each side: every point half a unit off the radius 5.
  ASSERT_EQ(arc.points.size(), 34u);
  // Each side has 16 + 1 = 17 points, 34 in all. With a width of 1 the sides lie at 5 + 0.5 = 5.5
  // and 5 - 0.5 = 4.5 from the centre.
  for (const AcGePoint3d& p : arc.points) {
    const double r = p.distanceTo({15, 0, 0});
    EXPECT_TRUE(std::fabs(r - 5.5) < 1e-9 || std::fabs(r - 4.5) < 1e-9) << r;
  }
  EXPECT_EQ(drawn.viewport.items()[2].kind, Kind::kPolyline);
}

TEST(Spline, PassesThroughItsFitPointsAsAFinePolyline) {
  AcDbSpline spline(Points({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {15, -2, 1}}));
  const std::vector<AcGePoint3d> samples = spline.samplePoints();
  // Four fit points make three spans, and the final fit point adds the one extra sample. Fit point
  // i is therefore found at index i * kSamplesPerSpan.
  ASSERT_EQ(samples.size(), 3u * AcDbSpline::kSamplesPerSpan + 1);
  for (int i = 0; i < 4; ++i) {
    AcGePoint3d fit;
    ASSERT_EQ(spline.getFitPointAt(i, fit), Acad::eOk);
    EXPECT_TRUE(samples[static_cast<size_t>(i * AcDbSpline::kSamplesPerSpan)].isEqualTo(fit)) << i;
  }
  // Smooth and bulging between the first fit points: above the chord from (0,0) to (5,3).
  const AcGePoint3d inside = samples[AcDbSpline::kSamplesPerSpan / 2];
  // The chord reaches y = 1.5 at its middle, half of the 3 it climbs, so a straight segment would
  // fail here.
  EXPECT_GT(inside.y, 1.5);
  // Two fit points: the straight line between them.
  EXPECT_EQ(AcDbSpline(Points({{0, 0, 0}, {4, 0, 0}})).samplePoints().size(), 2u);
}

TEST(Spline, IsFiledInTheDrawingAndWrittenToDxfWithItsFitPoints) {
  AcDbDatabase db;
  Append(db, new AcDbSpline(Points({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}})));
  const std::string bytes = acdb_detail::DrawingFileBytes(db);
  AcDbDatabase loaded(false);
  std::wstring error;
  ASSERT_EQ(acdb_detail::ReadDrawingBytes(bytes, loaded, error), Acad::eOk);
  // Saving what was just read must give the same bytes, which compares the whole drawing without
  // opening the spline.
  EXPECT_EQ(acdb_detail::DrawingFileBytes(loaded), bytes);

  aerodux::test::TempDir dir;
  ASSERT_EQ(db.dxfOut((dir / "spline.dxf").wstring().c_str()), Acad::eOk);
  const std::string text = aerodux::test::ReadFileBytes(dir / "spline.dxf");
  EXPECT_NE(text.find("\n  0\nSPLINE\n"), std::string::npos);
  EXPECT_NE(text.find("\n100\nAcDbSpline\n"), std::string::npos);
  // Group 74 of a DXF spline is its number of fit points, three here.
  EXPECT_NE(text.find("\n 74\n3\n"), std::string::npos);
}

TEST(DeleteErasedObject, DropsAnErasedEntityForGoodOnlyWithoutUndo) {
  AcDbDatabase db;
  db.disableUndoRecording(true);
  const AcDbObjectId kept = Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId gone = Append(db, new AcDbLine({0, 0, 0}, {2, 0, 0}));
  // The calls walk through the states in order: not erased, erased but still open, then erased and
  // closed. Only the last of them is accepted while undo recording is off.
  EXPECT_EQ(db.deleteErasedObject(gone), Acad::eNotApplicable);  // not erased
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, gone, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  EXPECT_EQ(db.deleteErasedObject(gone), Acad::eWasOpenForWrite);
  entity->close();
  // Counted after the erasure, so the drop by one below comes from the deletion and not from
  // erase().
  const size_t before = db.numObjects();
  EXPECT_EQ(db.deleteErasedObject(gone), Acad::eOk);
  EXPECT_EQ(db.numObjects(), before - 1);
  EXPECT_FALSE(gone.isValid());
  AcDbObject* object = nullptr;
  // The last argument asks for erased objects too, so a failure here means the object is gone and
  // not merely hidden.
  EXPECT_NE(acdbOpenObject(object, gone, AcDb::kForRead, true), Acad::eOk);
  // Model space lists the other line only.
  AcDbBlockTable* blocks = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  ASSERT_EQ(model->entityIds().size(), 1u);
  EXPECT_EQ(model->entityIds()[0], kept);
  model->close();

  // With recording on again, an erased and closed line is refused, although the same state was
  // accepted above.
  db.disableUndoRecording(false);
  ASSERT_EQ(acdbOpenObject(entity, kept, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  entity->close();
  EXPECT_EQ(db.deleteErasedObject(kept), Acad::eNotApplicable);
}

}  // namespace
