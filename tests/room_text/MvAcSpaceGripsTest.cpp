// A room's grips and their glyph, grip moves, object snaps, vertex access, the
// transformation and its area and volume.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "SpaceTestSupport.h"
#include "acge/AcGeMatrix3d.h"
#include "arx/AcGiRecordingSession.h"
#include "support/GeTolerance.h"

namespace {

using aerodux::test::Loose;
using space_test::NewRoom;

// Checks how a room answers grip, snap, vertex, transformation and area calls by building it with
// NewRoom, calling it and comparing the boundary read back through Points. Grips and Move wrap the
// grip calls and expect eOk themselves, so a test checks just the outcome. Grip numbers tie the
// tests together: for n vertices the even numbers below 2n are vertices, the odd ones edges and 2n
// is the location grip. What Grips returns belongs to the test and has to go to Free.
class SpaceGrips : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { space_test::RegisterSpace(); }

  // Keeps the boundary order, so index i is vertex i, and drops the elevation, which tests check
  // separately.
  static std::vector<AcGePoint2d> Points(const MvAcSpace& room) {
    std::vector<AcGePoint2d> points;
    for (const MvSpace::Vertex& vertex : room.GetSpace()->boundary) points.push_back(vertex.point);
    return points;
  }
  static AcDbGripDataPtrArray Grips(MvAcSpace& room) {
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(room.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    return grips;
  }
  // Deletes the grip objects but leaves their pointers in the array, so the array must not be used
  // afterwards.
  static void Free(AcDbGripDataPtrArray& grips) {
    for (AcDbGripData* grip : grips) delete grip;
  }
  // Passes the numbers on in the given order, which matters because the location grip counts only
  // when it comes first.
  static void Move(MvAcSpace& room, std::vector<int> numbers, const AcGeVector3d& offset) {
    AcDbIntArray indices;
    for (int number : numbers) indices.append(number);
    EXPECT_EQ(room.moveGripPointsAt(indices, offset), Acad::eOk);
  }
};

TEST_F(SpaceGrips, AFourVertexRoomHasVertexEdgeAndLocationGripsZeroToEight) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "", 100));
  AcDbGripDataPtrArray grips = Grips(*room);
  ASSERT_EQ(grips.length(), 9);
  // Vertex i sits at 2i and the middle of the edge to the next vertex at 2i + 1. Grip 7 lies on
  // the closing edge, halfway between (0, 3000) and (0, 0), and grip 8 is the centre. The z value
  // is the room's elevation.
  const AcGePoint3d expected[] = {{0, 0, 100},       {2000, 0, 100},    {4000, 0, 100},
                                  {4000, 1500, 100}, {4000, 3000, 100}, {2000, 3000, 100},
                                  {0, 3000, 100},    {0, 1500, 100},    {2000, 1500, 100}};
  for (int i = 0; i < 9; ++i) {
    const std::wstring tip = grips[i]->toolTipFunc()(grips[i]);
    // The location number has to be tested first: 8 is even and would otherwise count as a vertex.
    EXPECT_EQ(tip, i == 8 ? L"Location" : i % 2 == 0 ? L"Vertex" : L"Edge") << i;
    EXPECT_EQ(*static_cast<int*>(grips[i]->appData()), i);
    EXPECT_EQ(grips[i]->appData(), MvAcSpace::GripIndexHolder(i)) << "one cell per number for every room";
    EXPECT_EQ(grips[i]->gripPoint(), expected[i]) << i;
    EXPECT_EQ(grips[i]->viewportDraw() != nullptr, i % 2 == 1 && i < 8) << "only edges draw their own glyph";
  }
  Free(grips);

  // This form of getGripPoints leaves out the location grip, hence 8 points instead of 9, and
  // marks vertices with mode 0 and edges with 2.
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  // One value put in beforehand makes both clearing and appending show up in the length.
  geomIds.append(42);
  ASSERT_EQ(room->getGripPoints(points, modes, geomIds), Acad::eOk);
  ASSERT_EQ(points.length(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(modes[i], i % 2 == 0 ? 0 : 2);
  EXPECT_EQ(geomIds.length(), 1) << "the geometry ids stay untouched";
}

TEST_F(SpaceGrips, AnEdgeDragMovesBothEndsByTheOffsetWithoutItsVerticalPart) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle()));
  // Grip 1 is the edge between vertices 0 and 1, so both go from y = 0 to -100 while the 70 in z
  // is dropped.
  Move(*room, {1}, AcGeVector3d(0, -100, 70));
  EXPECT_EQ(Points(*room), (std::vector<AcGePoint2d>{{0, -100}, {4000, -100}, {4000, 3000}, {0, 3000}}));
  // The closing edge moves the last vertex and the first.
  Move(*room, {7}, AcGeVector3d(-10, 0, 0));
  EXPECT_EQ(Points(*room), (std::vector<AcGePoint2d>{{-10, -100}, {4000, -100}, {4000, 3000}, {-10, 3000}}));
}

TEST_F(SpaceGrips, ADragThatMakesEdgesCrossLeavesTheRoomUnchanged) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle()));
  // Vertex 0 would land at (5000, 1500), and its edge to (0, 3000) would then cut the edge x =
  // 4000 at y = 1800. The call still returns eOk, so the refusal shows only in the unchanged
  // points.
  Move(*room, {0}, AcGeVector3d(5000, 1500, 0));
  EXPECT_EQ(Points(*room), space_test::Rectangle());
}

TEST_F(SpaceGrips, TheLocationGripMovesTheRoomOnlyWhenFirst) {
  std::unique_ptr<MvAcSpace> room(NewRoom({{0, 0}, {10, 0}, {0, 10}}, "", 5));
  // With three vertices the location grip is 6. Listed first it moves the whole room once: vertex
  // 0 ends at (100, 200), not (200, 400), and the z part raises the elevation from 5 to 35.
  Move(*room, {6, 0}, AcGeVector3d(100, 200, 30));
  EXPECT_EQ(Points(*room), (std::vector<AcGePoint2d>{{100, 200}, {110, 200}, {100, 210}}));
  EXPECT_DOUBLE_EQ(room->GetSpace()->elevation, 35.0);
  Move(*room, {0, 6}, AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(Points(*room), (std::vector<AcGePoint2d>{{99, 200}, {110, 200}, {100, 210}})) << "vertex 0 alone";
}

TEST_F(SpaceGrips, TheGripDataFormMovesTheNumbersOfItsCells) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle()));
  AcDbVoidPtrArray data;
  // A null entry is skipped and does not stop the numbers after it from being moved.
  data.append(nullptr);
  data.append(MvAcSpace::GripIndexHolder(4));
  // The cell holds 4, which is vertex 2, so (4000, 3000) becomes (4005, 3005).
  EXPECT_EQ(room->moveGripPointsAt(data, AcGeVector3d(5, 5, 0), 0), Acad::eOk);
  EXPECT_EQ(Points(*room)[2], AcGePoint2d(4005, 3005));
}

TEST_F(SpaceGrips, TheEdgeGlyphIsTwoFilledBarsWhiteWhenWarmRedWhenHot) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle()));
  AcDbGripDataPtrArray grips = Grips(*room);
  const int gripSize = 6;
  const double pixelsPerUnit = 2.0;
  // The grip size is in pixels, so s = 6 / 2 = 3 drawing units is half a bar's height, and a = 3 *
  // 5 / 12 / 2 = 0.625 is half its width.
  const double s = gripSize / pixelsPerUnit;
  const double a = s * 5.0 / 12.0 / 2.0;
  const std::pair<AcDbGripOperations::DrawType, int> colors[] = {{AcDbGripOperations::kWarmGrip, 7},
                                                                   {AcDbGripOperations::kHoverGrip, 7},
                                                                   {AcDbGripOperations::kHotGrip, 1},
                                                                   {AcDbGripOperations::kDragImageGrip, 1}};
  for (const auto& [type, color] : colors) {
    // A new recorder for each draw type keeps the count of two polygons free of earlier draws.
    AcGiGeometryRecorder recorder;
    AcGiRecordingSession session(recorder, nullptr,
                                 AcGiRecordingViewport(AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, pixelsPerUnit));
    grips[1]->viewportDraw()(grips[1], &session.viewportDraw(), AcDbObjectId::kNull, type, nullptr, gripSize);
    ASSERT_EQ(recorder.size(), 2u) << type;
    const AcGePoint3d center(2000, 0, 0);
    int bar = 0;
    for (const AcGiRecordedItem& item : recorder.items()) {
      EXPECT_EQ(item.kind, AcGiRecordedItem::Kind::kPolygon);
      EXPECT_EQ(item.traits.color, color) << type;
      EXPECT_EQ(item.traits.fillType, kAcGiFillAlways);
      // The bar on the positive side has to be drawn first. The middles lie 0.6 * 3 = 1.8 units to
      // either side of the edge's midpoint.
      const AcGePoint3d middle = center + AcGeVector3d((bar++ == 0 ? 0.6 : -0.6) * s, 0, 0);
      ASSERT_EQ(item.points.size(), 4u);
      EXPECT_TRUE(item.points[0].isEqualTo(middle + AcGeVector3d(-a, -s, 0)));
      EXPECT_TRUE(item.points[1].isEqualTo(middle + AcGeVector3d(-a, s, 0)));
      EXPECT_TRUE(item.points[2].isEqualTo(middle + AcGeVector3d(a, s, 0)));
      EXPECT_TRUE(item.points[3].isEqualTo(middle + AcGeVector3d(a, -s, 0)));
    }
  }
  // Seen from the side the bars face the viewer: they stand in the view's plane.
  AcGiGeometryRecorder recorder;
  // The edge's midpoint has y = 0, so bars standing in a plane across the Y direction keep y = 0
  // at their corners, while bars left flat in XY would not.
  AcGiRecordingSession session(recorder, nullptr, AcGiRecordingViewport(-AcGeVector3d::kYAxis));
  grips[1]->viewportDraw()(grips[1], &session.viewportDraw(), AcDbObjectId::kNull, AcDbGripOperations::kWarmGrip, nullptr, 6);
  ASSERT_EQ(recorder.size(), 2u);
  for (const AcGePoint3d& point : recorder.items()[0].points) EXPECT_NEAR(point.y, 0.0, 1e-9);
  Free(grips);
}

TEST_F(SpaceGrips, SnapsGiveTheNearestVertexTheCentreOrTheBoundaryPoint) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "", 10));
  // The snaps lie at elevation 10 even where the pick has z = 0. Mid gives the room's centre, not
  // the middle of an edge, and Cen gives the nearest boundary point. An empty list means no snap,
  // still with eOk.
  const struct {
    AcDb::OsnapMode mode;
    AcGePoint3d pick;
    std::vector<AcGePoint3d> snaps;
  } cases[] = {
      {AcDb::kOsModeEnd, {3900, 2900, 0}, {{4000, 3000, 10}}},
      {AcDb::kOsModeNode, {2000, 1500, 10}, {{0, 0, 10}}},  // equally near all four: the first
      {AcDb::kOsModeMid, {0, 0, 0}, {{2000, 1500, 10}}},
      {AcDb::kOsModeIns, {0, 0, 0}, {{2000, 1500, 10}}},
      {AcDb::kOsModeCen, {-50, 1000, 10}, {{0, 1000, 10}}},  // on the closing edge
      {AcDb::kOsModeNear, {2000, 3100, 10}, {{2000, 3000, 10}}},
      {AcDb::kOsModePerp, {2000, 3100, 10}, {}},
      {AcDb::kOsModeQuad, {2000, 3100, 10}, {}},
  };
  for (const auto& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    EXPECT_EQ(room->getOsnapPoints(c.mode, 0, c.pick, c.pick, AcGeMatrix3d::kIdentity, snaps, geomIds), Acad::eOk);
    ASSERT_EQ(snaps.length(), static_cast<int>(c.snaps.size())) << c.mode;
    for (size_t i = 0; i < c.snaps.size(); ++i) EXPECT_TRUE(snaps[static_cast<int>(i)].isEqualTo(c.snaps[i])) << c.mode;
  }
  // A single vertex forms no boundary to snap to, and even the end snap has to stay empty.
  std::unique_ptr<MvAcSpace> single(NewRoom({{1, 1}}));
  for (const AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeNear}) {
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    single->getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    EXPECT_EQ(snaps.length(), 0) << "one vertex: " << mode;
  }
}

TEST_F(SpaceGrips, VerticesAreReadAndSetWithinTheirCount) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "", 7));
  AcGePoint3d point;
  EXPECT_EQ(room->getPointAt(2, point), Acad::eOk);
  EXPECT_EQ(point, AcGePoint3d(4000, 3000, 7));
  // Four vertices allow the indices 0 to 3, so 4 is the first one refused.
  EXPECT_EQ(room->getPointAt(4, point), Acad::eInvalidIndex);
  EXPECT_EQ(room->setPointAt(4, AcGePoint2d(1, 1)), Acad::eInvalidIndex);
  EXPECT_EQ(room->setPointAt(-1, AcGePoint2d(1, 1)), Acad::eInvalidIndex);
  // The refused calls must not have altered the boundary.
  EXPECT_EQ(Points(*room), space_test::Rectangle());
  EXPECT_EQ(room->setPointAt(3, AcGePoint2d(-5, 3000)), Acad::eOk);
  EXPECT_EQ(Points(*room)[3], AcGePoint2d(-5, 3000));
}

TEST_F(SpaceGrips, TheTransformationTurnsRaisesAndTiltsTheRoom) {
  std::unique_ptr<MvAcSpace> room(NewRoom(space_test::Rectangle(), "", 0));
  // A quarter turn takes (4000, 0) to (0, 4000) and (4000, 3000) to (-3000, 4000). The cosine of a
  // rounded pi / 2 is not exactly zero, hence the loose tolerance.
  EXPECT_EQ(room->transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  const std::vector<AcGePoint2d> turned = Points(*room);
  EXPECT_TRUE(turned[1].isEqualTo(AcGePoint2d(0, 4000), Loose()));
  EXPECT_TRUE(turned[2].isEqualTo(AcGePoint2d(-3000, 4000), Loose()));
  // A shift along the normal goes into the elevation and leaves the normal alone.
  room->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 250)));
  EXPECT_DOUBLE_EQ(room->GetSpace()->elevation, 250.0);
  EXPECT_TRUE(room->GetSpace()->normal.isEqualTo(AcGeVector3d::kZAxis));
  // Turning about X by a quarter takes the normal from +Z to -Y, and it has to keep unit length.
  room->transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kXAxis));
  EXPECT_TRUE(room->GetSpace()->normal.isEqualTo(AcGeVector3d(0, -1, 0), Loose()));
  EXPECT_NEAR(room->GetSpace()->normal.length(), 1.0, 1e-12);
}

TEST_F(SpaceGrips, AreaAndVolume) {
  std::unique_ptr<MvAcSpace> room(NewRoom({{0, 0}, {4000, 0}, {4000, 2500}, {0, 2500}}));
  EXPECT_DOUBLE_EQ(room->Area(), 1e7);
  // The expected volume is the area of 1e7 times 2300.
  EXPECT_DOUBLE_EQ(room->Volume(), 2.3e10);
  // The signed area of this clockwise triangle is -50, so Area has to drop the sign.
  std::unique_ptr<MvAcSpace> clockwise(NewRoom({{0, 0}, {0, 10}, {10, 0}}));
  EXPECT_DOUBLE_EQ(clockwise->Area(), 50.0);
  // Fewer than three vertices enclose nothing, and the result has to be exactly zero.
  for (const std::vector<AcGePoint2d>& few : {std::vector<AcGePoint2d>{}, std::vector<AcGePoint2d>{{0, 0}, {5, 5}}}) {
    std::unique_ptr<MvAcSpace> line(NewRoom(few));
    EXPECT_EQ(line->Area(), 0.0) << few.size();
  }
}

}  // namespace
