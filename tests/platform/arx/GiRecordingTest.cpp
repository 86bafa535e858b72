/*
 * Draws entities into a recorder and checks what is kept: transformed points, traits, and which
 * items are dropped. Some tests append entities to a database and regenerate it, which also covers
 * the viewport drawing and the handling of exceptions. Others open a recording session and call
 * its geometry, or draw a single entity, directly. In both ways model transforms are applied as
 * items are recorded, so the expected points are world coordinates.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "support/BlockRecords.h"
#include "arx/AcGiEdgeData.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// Draws a square shell, a circle and a text under a rotation by 90 degrees about Z and a
// shift to (20, 20), and asks for its viewport drawing, which keeps the eye-to-world
// transform it was given.
class ShellCircleText : public AcDbEntity {
 public:
  // Filled in by subViewportDraw, for the test to read after the regeneration.
  mutable AcGeMatrix3d seenEyeToWorld{};
  mutable bool viewportDrawn = false;

  static AcGeMatrix3d Placement() {
    // The right factor acts first: a point is turned about the origin and then shifted, so (10, 0)
    // becomes (0, 10) and then (20, 30).
    return AcGeMatrix3d::translation({20, 20, 0}) * AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis);
  }

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    AcGiWorldGeometry& g = mode->geometry();
    g.pushModelTransform(Placement());
    const AcGePoint3d square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // A face is its number of corners followed by their indices: one face of four.
    const Adesk::Int32 faces[5] = {4, 0, 1, 2, 3};
    // One flag for each edge in the order of the face list; the last edge, from corner 3 back to
    // 0, is hidden.
    Adesk::UInt8 visibility[4] = {1, 1, 1, 0};
    AcGiEdgeData edges;
    edges.setVisibility(visibility);
    g.shell(4, square, 5, faces, &edges);
    visibility[0] = 0;  // the recorder keeps its own copy
    g.circle({5, 5, 0}, 2.0, AcGeVector3d::kZAxis);
    g.text({1, 1, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0, L"Duct");
    // Takes off the entity's own push, so that the transform does not reach what is drawn after
    // it.
    g.popModelTransform();
    // False says that the world drawing is not all of it, which brings on the call of
    // subViewportDraw.
    return false;
  }
  void subViewportDraw(AcGiViewportDraw* mode) override {
    mode->viewport().getEyeToWorldTransform(seenEyeToWorld);
    viewportDrawn = true;
  }
};

// Draws a polyline before it throws, so there is already an item that the regeneration has to take
// back.
class Throwing : public AcDbEntity {
 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override {
    const AcGePoint3d points[2] = {{0, 0, 0}, {1, 1, 0}};
    mode->geometry().polyline(2, points);
    throw std::runtime_error("broken body");
  }
};

// The default colour 256 is ByLayer. The colour is set while the entity is still open from the
// append; afterwards the database owns the entity and the caller has its id.
AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity, Adesk::UInt16 colour = 256) {
  AcDbBlockTable* blocks = nullptr;
  EXPECT_EQ(db.getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
  entity->setColorIndex(colour);
  entity->close();
  model->close();
  return id;
}

void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

}  // namespace

TEST(GiRecording, ShellCircleAndTextAreRecordedTransformedWithTraits) {
  AcDbDatabase db;
  auto* entity = new ShellCircleText;
  const AcDbObjectId id = Append(db, entity, 5);
  AcGiGeometryRecorder recorder;
  const AcGiRegenerationResult result = AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(), recorder);
  EXPECT_EQ(result.drawn, 1);
  ASSERT_EQ(recorder.size(), 3u);

  const AcGiRecordedItem& shell = recorder.items()[0];
  EXPECT_EQ(shell.kind, Kind::kShell);
  EXPECT_EQ(shell.entityId, id);
  EXPECT_EQ(shell.traits.color, 5);
  ASSERT_EQ(shell.points.size(), 4u);
  // The corners (0, 0), (10, 0), (10, 10) and (0, 10) turn to (0, 0), (0, 10), (-10, 10) and (-10,
  // 0) before the shift by (20, 20).
  ExpectPoint(shell.points[0], {20, 20, 0});
  ExpectPoint(shell.points[1], {20, 30, 0});
  ExpectPoint(shell.points[2], {10, 30, 0});
  ExpectPoint(shell.points[3], {10, 20, 0});
  EXPECT_EQ(shell.faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  // The entity sets its first flag to 0 right after the shell call; a recorder that held only the
  // pointer would show 0 first.
  EXPECT_EQ(shell.edgeVisibility, (std::vector<Adesk::UInt8>{1, 1, 1, 0}));

  const AcGiRecordedItem& circle = recorder.items()[1];
  EXPECT_EQ(circle.kind, Kind::kCircle);
  // (5, 5) turns to (-5, 5) and shifts to (15, 25); a turn and a shift leave the radius as it was.
  ExpectPoint(circle.points[0], {15, 25, 0});
  EXPECT_NEAR(circle.radius, 2.0, 1e-12);
  EXPECT_NEAR(circle.normal.z, 1.0, 1e-12);

  const AcGiRecordedItem& text = recorder.items()[2];
  EXPECT_EQ(text.kind, Kind::kText);
  // (1, 1) turns to (-1, 1) and shifts to (19, 21), and the text's direction turns from +x to +y.
  ExpectPoint(text.points[0], {19, 21, 0});
  EXPECT_NEAR(text.direction.y, 1.0, 1e-12);
  EXPECT_NEAR(text.height, 2.5, 1e-12);
  EXPECT_EQ(text.text, L"Duct");
  EXPECT_FALSE(text.fromViewportDraw);

  // The plan view's eye axes are the world axes.
  EXPECT_TRUE(entity->viewportDrawn);
  EXPECT_TRUE(entity->seenEyeToWorld.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GiRecording, FrontViewEyeToWorldLooksAlongY) {
  // The vector points from the target towards the viewer, who stands on the -y side. It becomes
  // the eye's z axis; with world z up, the eye's x is y cross z, (0, 0, 1) x (0, -1, 0) = (1, 0,
  // 0).
  const AcGiRecordingViewport front(AcGeVector3d(0, -1, 0));
  AcGeMatrix3d eyeToWorld;
  front.getEyeToWorldTransform(eyeToWorld);
  const AcGeVector3d x = eyeToWorld * AcGeVector3d::kXAxis, y = eyeToWorld * AcGeVector3d::kYAxis,
                     z = eyeToWorld * AcGeVector3d::kZAxis;
  EXPECT_TRUE(x.isEqualTo({1, 0, 0}));
  EXPECT_TRUE(y.isEqualTo({0, 0, 1}));
  EXPECT_TRUE(z.isEqualTo({0, -1, 0}));
}

TEST(GiRecording, ThrowingEntityIsReportedDroppedAndTheRestDrawn) {
  AcDbDatabase db;
  Append(db, new AcDbLine({0, 0, 0}, {10, 0, 0}));
  Append(db, new Throwing);
  Append(db, new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 3.0));
  AcGiGeometryRecorder recorder;
  // The failure is reported on standard output, so the capture must begin before the regeneration
  // and end before the text is searched.
  testing::internal::CaptureStdout();
  const AcGiRegenerationResult result = AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(), recorder);
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result.drawn, 2);
  EXPECT_EQ(result.failed, 1);
  EXPECT_NE(output.find("broken body"), std::string::npos) << output;
  // The line and the circle. A third item would be the polyline that Throwing drew before its
  // exception.
  ASSERT_EQ(recorder.size(), 2u);
  EXPECT_EQ(recorder.items()[0].kind, Kind::kPolyline);
  EXPECT_EQ(recorder.items()[1].kind, Kind::kCircle);
}

TEST(GiRecording, MalformedShellsAreRefusedWhole) {
  AcGiGeometryRecorder recorder;
  AcDbDatabase db;
  AcGiRecordingSession session(recorder, &db);
  const AcGePoint3d points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // `kept` tells whether the shell is recorded at all; a list with one bad face must leave no
  // item, not a shortened one.
  struct Case {
    std::vector<Adesk::Int32> faces;
    bool kept;
  } cases[] = {
      {{3, 0, 1, 2}, true},
      {{4, 0, 1, 2}, false},     // count runs past the list
      {{3, 0, 1, 3}, false},     // vertex index out of range
      {{3, 0, 1, -1}, false},    // negative index
      {{0}, false},              // empty face
      {{3, 0, 1, 2, -3, 2, 1, 0}, true},  // a hole loop
  };
  for (const auto& c : cases) {
    // Without this the items of earlier cases would add up and the size would not speak for the
    // one case.
    recorder.clear();
    session.worldGeometry().shell(3, points, static_cast<Adesk::UInt32>(c.faces.size()), c.faces.data());
    EXPECT_EQ(recorder.size(), c.kept ? 1u : 0u) << c.faces.size();
  }
}

TEST(GiRecording, ArcsOfLinesCirclesAndArcsFollowModelTransformsAndMirrors) {
  AcGiGeometryRecorder recorder;
  AcDbDatabase db;
  AcGiRecordingSession session(recorder, &db);
  auto& g = session.worldGeometry();
  AcGeMatrix3d mirror;  // x -> -x
  // The matrix starts as the identity, so only x changes sign. The determinant becomes -1, which
  // reverses the sense of turning of every arc.
  mirror(0, 0) = -1;
  g.pushModelTransform(mirror);
  g.circularArc({1, 0, 0}, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, std::numbers::pi / 2);
  // Takes the mirror off, so the second arc is recorded as given.
  g.popModelTransform();
  EXPECT_FALSE(g.popModelTransform());  // popping past the bottom is harmless
  // Start, a point on the way, and end: the unit half circle through (0, 1), hence centre (0, 0),
  // a sweep of pi and a normal along +z.
  g.circularArc({1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
  ASSERT_EQ(recorder.size(), 2u);
  const auto& mirrored = recorder.items()[0];
  ExpectPoint(mirrored.points[0], {-1, 0, 0});
  // Start (1,0) -> (-1,0) of the centre, sweep a quarter toward +y: the mirrored arc turns
  // clockwise about +z, that is counter-clockwise about -z.
  EXPECT_NEAR(mirrored.normal.z, -1.0, 1e-12);
  EXPECT_NEAR(mirrored.direction.x, -1.0, 1e-12);
  const auto& through = recorder.items()[1];
  ExpectPoint(through.points[0], {0, 0, 0});
  EXPECT_NEAR(through.sweep, std::numbers::pi, 1e-12);
  EXPECT_NEAR(through.normal.z, 1.0, 1e-12);
}

namespace {

// Returns the id for comparison with the recorded layer; layer and table are closed, so the next
// call can open the table for write again.
AcDbObjectId AddLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 colour) {
  AcDbLayerTable* layers = nullptr;
  EXPECT_EQ(db.getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  layer->setColorIndex(colour);
  AcDbObjectId id;
  EXPECT_EQ(layers->add(id, layer), Acad::eOk);
  layer->close();
  layers->close();
  return id;
}

}  // namespace

// Inside a block an entity on layer 0 is drawn on the inserting entity's layer, and a
// colour ByBlock is the inserting entity's colour, its layer's when that is ByLayer;
// every other entity keeps its own layer and colour.
TEST(GiRecording, EntitiesOfABlockTakeTheReferencesLayerAndColourWhereTheyAskForIt) {
  AcDbDatabase db;
  // The two layers differ in colour, so a ByBlock colour taken from the wrong layer would show as
  // 3 where 5 is expected.
  const AcDbObjectId pipes = AddLayer(db, L"Pipes", 5), ducts = AddLayer(db, L"Ducts", 3);
  const AcDbObjectId block = aerodux::test::AddBlockRecord(db, L"Symbol");
  // 256 is ByLayer and 0 is ByBlock. In the row "Ducts", 0, 256 the line stays on Ducts, but its
  // colour comes from the reference, which is ByLayer on Pipes: 5, and not the 3 of Ducts. ByLayer
  // itself is recorded as 256 and not resolved.
  const struct {
    const wchar_t* layer;
    Adesk::UInt16 colour;        // of the line in the block
    Adesk::UInt16 insertColour;  // of the reference, on layer Pipes
    AcDbObjectId drawnLayer;
    Adesk::UInt16 drawnColour;
  } cases[] = {
      {L"0", 256, 256, pipes, 256},   {L"0", 256, 1, pipes, 256},   {L"0", 0, 1, pipes, 1},
      {L"0", 0, 256, pipes, 5},       {L"Ducts", 0, 256, ducts, 5}, {L"Ducts", 256, 1, ducts, 256},
      {L"Ducts", 4, 1, ducts, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.layer) + L" " + std::to_wstring(c.colour) + L" " + std::to_wstring(c.insertColour));
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    // Clears the line of the case before, as the block is shared by all cases and each expects
    // exactly one item. An entity that does not open is passed over.
    for (const AcDbObjectId& id : record->entityIds()) {
      AcDbEntity* old = nullptr;
      if (acdbOpenObject(old, id, AcDb::kForWrite) == Acad::eOk) {
        old->erase();
        old->close();
      }
    }
    auto* line = new AcDbLine({0, 0, 0}, {1, 1, 0});
    // Comes before the layer and the colour are set, since the defaults would overwrite both.
    line->setDatabaseDefaults(&db);
    ASSERT_EQ(record->appendAcDbEntity(line), Acad::eOk);
    ASSERT_EQ(line->setLayer(c.layer), Acad::eOk);
    line->setColorIndex(c.colour);
    // Line and record are closed before the drawing, which has to open them for read.
    line->close();
    record->close();
    // The reference stays on the stack and is not appended to a database; the session draws it
    // directly, so no other entity can add items.
    AcDbBlockReference reference({3, 3, 0}, block);
    reference.setDatabaseDefaults(&db);
    ASSERT_EQ(reference.setLayer(pipes), Acad::eOk);
    reference.setColorIndex(c.insertColour);
    AcGiGeometryRecorder recorder;
    AcGiRecordingSession session(recorder, &db);
    session.drawEntity(&reference);
    ASSERT_EQ(recorder.size(), 1u);
    EXPECT_EQ(recorder.items()[0].traits.layerId, c.drawnLayer);
    EXPECT_EQ(recorder.items()[0].traits.color, c.drawnColour);
  }
}
