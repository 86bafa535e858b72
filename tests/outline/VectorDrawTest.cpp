// Temporary on-screen segments redrawn in XOR ink, and the visible edges of a body shown
// as such segments.
#include <gtest/gtest.h>

#include <algorithm>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdGrDraw.h"
#include "modeler/Body.h"
#include "host/MvVectorDraw.h"

namespace {

// Watches the host's list of temporary vectors to see what MvVectorDraw leaves on the screen.
// Redraw shows newSegments, first taking back the previous picture when its argument is true. In
// XOR ink, drawing a segment a second time removes it, so the tests count the vectors that remain.
// That list is shared by the whole program, which is why the fixture clears it before and after
// each test.
class VectorDraw : public ::testing::Test {
 protected:
  VectorDraw() { acedClearTemporaryVectors(); }
  ~VectorDraw() override { acedClearTemporaryVectors(); }

  static MvVectorSegment Segment(double x0, double y0, double x1, double y1) {
    return {AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)};
  }
};

// Accepts either direction, since a segment looks the same drawn from its end. Colour -1 is the
// XOR ink.
bool OnScreen(const MvVectorSegment& s) {
  const auto& screen = acedTemporaryVectors();
  return std::any_of(screen.begin(), screen.end(), [&](const AcEdTemporaryVector& v) {
    return v.color == -1 && ((v.from == s.start && v.to == s.end) || (v.from == s.end && v.to == s.start));
  });
}

TEST_F(VectorDraw, TwoRedrawsThatErasePreviousWithTheSameListKeepTheSameSegmentsOnTheScreen) {
  MvVectorDraw draw;
  draw.newSegments = {Segment(0, 0, 1, 0), Segment(1, 0, 1, 1)};
  draw.Redraw(true);
  ASSERT_EQ(acedTemporaryVectors().size(), 2u);
  draw.Redraw(true);
  // Drawing the same list over itself without erasing would cancel both segments and leave none.
  EXPECT_EQ(acedTemporaryVectors().size(), 2u);
  EXPECT_TRUE(OnScreen(draw.newSegments[0]));
  EXPECT_TRUE(OnScreen(draw.newSegments[1]));

  draw.newSegments = {Segment(5, 5, 6, 6)};
  draw.Redraw(true);
  // The two old segments were erased although newSegments no longer holds them.
  ASSERT_EQ(acedTemporaryVectors().size(), 1u);
  EXPECT_TRUE(OnScreen(draw.newSegments[0]));
}

TEST_F(VectorDraw, ARedrawThatKeepsThePreviousLeavesTheOldPicture) {
  MvVectorDraw draw;
  draw.newSegments = {Segment(0, 0, 1, 0)};
  draw.Redraw(true);
  draw.newSegments = {Segment(2, 0, 3, 0)};
  draw.Redraw(false);
  EXPECT_EQ(acedTemporaryVectors().size(), 2u);
  EXPECT_TRUE(OnScreen(Segment(0, 0, 1, 0)));
  EXPECT_TRUE(OnScreen(Segment(2, 0, 3, 0)));
  // The same segment drawn again in XOR ink is gone.
  draw.Redraw(false);
  EXPECT_EQ(acedTemporaryVectors().size(), 1u);
  EXPECT_FALSE(OnScreen(Segment(2, 0, 3, 0)));
}

TEST_F(VectorDraw, AddSegmentToGrowsTheListFromTheStartOfTheSegmentBefore) {
  MvVectorDraw draw;
  draw.AddSegmentTo(AcGePoint3d(9, 9, 9), -1);  // no segment to continue from: nothing
  EXPECT_EQ(draw.SegmentCount(), 0);
  draw.newSegments = {Segment(1, 2, 3, 4)};
  draw.AddSegmentTo(AcGePoint3d(5, 6, 0), 0);
  ASSERT_EQ(draw.SegmentCount(), 2);
  // The new segment starts where segment 0 starts, at (1, 2), not where it ends.
  EXPECT_EQ(draw.newSegments[1].start, AcGePoint3d(1, 2, 0));
  EXPECT_EQ(draw.newSegments[1].end, AcGePoint3d(5, 6, 0));
  draw.AddSegmentTo(AcGePoint3d(7, 8, 0), -1);  // continues at index 1
  ASSERT_EQ(draw.SegmentCount(), 3);
  EXPECT_EQ(draw.newSegments[2].start, AcGePoint3d(1, 2, 0));
  EXPECT_EQ(draw.newSegments[2].end, AcGePoint3d(7, 8, 0));
}

TEST_F(VectorDraw, TheEdgeCallbackTakesVisiblePolylinesOnly) {
  MvVectorDraw draw;
  // The shift of 10 in z shows below that points are transformed before they are stored.
  MvVectorAModelerCallBack callback(&draw, AModeler::Transf3d::translation(AModeler::Vector3d(0, 0, 10)));
  AModeler::Edge* edges[4] = {};
  const AModeler::Point3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  callback.outputPolyline(edges, square, 4, true, true);
  // The first flag closes the polyline: four points give four segments, the last running from (0,
  // 1) back to (0, 0).
  EXPECT_EQ(draw.SegmentCount(), 4);
  EXPECT_EQ(draw.newSegments[3].start, AcGePoint3d(0, 1, 10));
  EXPECT_EQ(draw.newSegments[3].end, AcGePoint3d(0, 0, 10));
  callback.outputPolyline(edges, square, 4, false, true);
  // Left open, the same points add three segments, 4 + 3 = 7. With the last flag false, nothing is
  // added.
  EXPECT_EQ(draw.SegmentCount(), 7);
  callback.outputPolyline(edges, square, 4, true, false);
  EXPECT_EQ(draw.SegmentCount(), 7);
}

TEST_F(VectorDraw, TheEdgesOfABoxSeenFromAboveAreItsFourTopEdgesInWorldCoordinates) {
  AcDbDatabase db(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // The view is set on the working database before the call, as it decides which edges are
  // visible.
  db.currentView().setViewDirection(AcGeVector3d(0, 0, 1));
  const AModeler::Body box = AModeler::Body::box(AModeler::Point3d(10, 20, 30), AModeler::Vector3d(4, 6, 2));
  MvVectorDraw draw;
  ShowBodyEdges(draw, box);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);

  // The second argument of box is its size, so the top lies at z = 30 + 2 = 32 and the far corner
  // at (14, 26).
  const AcGePoint3d a(10, 20, 32), b(14, 20, 32), c(14, 26, 32), d(10, 26, 32);
  for (const MvVectorSegment& top : {MvVectorSegment{a, b}, MvVectorSegment{b, c}, MvVectorSegment{c, d},
                                     MvVectorSegment{d, a}}) {
    EXPECT_TRUE(OnScreen(top)) << top.start.x << "," << top.start.y << " " << top.end.x << "," << top.end.y;
  }
  // Any vertical or bottom edge would have an end at z = 30, so this rules both out.
  for (const AcEdTemporaryVector& v : acedTemporaryVectors()) {
    EXPECT_NEAR(v.from.z, 32, 1e-9);
    EXPECT_NEAR(v.to.z, 32, 1e-9);
  }
}

}  // namespace
