// The geometry calls that every geometry draws through the basic ones, as the recording
// geometry shows them, and the true colour of the traits.
#include <gtest/gtest.h>

#include <numbers>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcGiClipBoundary.h"
#include "arx/AcGiImageBGRA32.h"
#include "arx/AcGiPolyline.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiSvgPlot.h"
#include "support/TestSupport.h"

using namespace aerodux::test;

namespace {

using Kind = AcGiRecordedItem::Kind;

// Compares each coordinate within 1e-9, since transformed and sampled points carry rounding.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// The tests draw straight through g and read the recorder, with no entity or regeneration between.
// The order of the members matters: the session is built on recorder and db, and g refers into the
// session, so each must be declared after what it uses.
class FurtherCalls : public ::testing::Test {
 protected:
  AcDbDatabase db;
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session{recorder, &db};
  AcGiWorldGeometry& g = session.worldGeometry();
};

TEST_F(FurtherCalls, PolylineObjectsPolygonsAndDotsBecomeBasicItems) {
  const AcGePoint3d run[3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  // The second polyline shares the array and starts one point later, so it holds (10, 0) and (10,
  // 10).
  const AcGiPolyline lines[2] = {{3, run}, {2, run + 1}};
  // Geometry calls return true to ask that drawing stop; false lets it go on.
  EXPECT_FALSE(g.polyline(lines[0]));
  EXPECT_FALSE(g.polyPolyline(2, lines));
  // The triangle at two places, then the segment once.
  const Adesk::UInt32 positions[2] = {2, 1}, counts[2] = {3, 2};
  const AcGePoint3d at[3] = {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}};
  EXPECT_FALSE(g.polyPolygon(2, positions, at, counts, run));
  EXPECT_FALSE(g.rowOfDots(3, {1, 2, 3}, {10, 0, 0}));

  const auto& items = recorder.items();
  // One item from polyline, two from polyPolyline, three from polyPolygon and three dots.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[0].points.size(), 3u);
  EXPECT_EQ(items[1].points.size(), 3u);
  EXPECT_EQ(items[2].points.size(), 2u);
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(items[i].kind, Kind::kPolygon);
  // The triangle's last corner (10, 10) moved by its second position (100, 0).
  ExpectPoint(items[4].points[2], {110, 10, 0});
  ASSERT_EQ(items[5].points.size(), 2u);
  // The segment begins at run[0] again, moved by (0, 50): its points are not taken from behind the
  // triangle's.
  ExpectPoint(items[5].points[0], {0, 50, 0});
  for (size_t i = 6; i < 9; ++i) {
    EXPECT_EQ(items[i].kind, Kind::kPolyline);
    ExpectPoint(items[i].points[0], {1 + 10.0 * (i - 6), 2, 3});
    // A dot is recorded as a polyline whose two points coincide.
    ExpectPoint(items[i].points[1], items[i].points[0]);
  }
}

TEST_F(FurtherCalls, EllipticalArcsFollowTheTiltAndCloseSectorsAndChords) {
  // Tilted a quarter turn, the major axis lies along +Y; a quarter of the parameter later
  // the minor axis reaches -X.
  EXPECT_FALSE(g.ellipticalArc({0, 0, 0}, AcGeVector3d::kZAxis, 20, 10, 0, 2 * std::numbers::pi,
                               std::numbers::pi / 2));
  EXPECT_FALSE(g.ellipticalArc({0, 0, 0}, AcGeVector3d::kZAxis, 20, 10, 0, std::numbers::pi / 2, 0,
                               kAcGiArcSector));
  EXPECT_FALSE(g.ellipticalArc({0, 0, 0}, AcGeVector3d::kZAxis, 20, 10, 0, std::numbers::pi / 2, 0,
                               kAcGiArcChord));
  // A zero normal spans no plane; the call records nothing, which is why three items are expected
  // from four calls.
  EXPECT_FALSE(g.ellipticalArc({0, 0, 0}, AcGeVector3d(), 20, 10, 0, 1, 0));
  const auto& items = recorder.items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, Kind::kPolyline);
  // A full turn is sampled in 64 steps, and the first point is repeated at the end. A quarter of
  // the parameter is therefore point 16.
  ASSERT_EQ(items[0].points.size(), 65u);
  ExpectPoint(items[0].points[0], {0, 20, 0});
  ExpectPoint(items[0].points[16], {-10, 0, 0});
  ExpectPoint(items[0].points[64], {0, 20, 0});
  EXPECT_EQ(items[1].kind, Kind::kPolygon);
  // A quarter takes 16 steps, so 17 points; the sector adds the centre as the eighteenth. The
  // chord needs no further point, as the polygon closes itself.
  ASSERT_EQ(items[1].points.size(), 18u);
  ExpectPoint(items[1].points[16], {0, 10, 0});
  ExpectPoint(items[1].points[17], {0, 0, 0});
  EXPECT_EQ(items[2].kind, Kind::kPolygon);
  EXPECT_EQ(items[2].points.size(), 17u);
}

TEST_F(FurtherCalls, LightweightPolylinesImagesAndWhatThisHostDoesNotDraw) {
  AcDbPolyline outline;
  outline.addVertexAt(0, {0, 0});
  outline.addVertexAt(1, {30, 0});
  outline.addVertexAt(2, {30, 20});
  EXPECT_FALSE(g.pline(outline));
  // The pixel values do not matter to this test: an image is recorded as its frame only.
  const Adesk::UInt32 pixels[4] = {};
  EXPECT_FALSE(g.image(AcGiImageBGRA32(2, 2, pixels), {5, 5, 0}, {10, 0, 0}, {0, 4, 0}));
  EXPECT_FALSE(g.xline({0, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(g.ray({0, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(g.edge(AcArray<AcGeCurve2d*>()));
  AcGiClipBoundary boundary;
  EXPECT_FALSE(g.pushClipBoundary(&boundary));
  g.popClipBoundary();

  const auto& items = recorder.items();
  // Only the polyline and the image leave an item; xline, ray, edge and the clip boundary add
  // nothing.
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(items[0].points.size(), 3u);
  ExpectPoint(items[0].points[2], {30, 20, 0});
  ASSERT_EQ(items[1].points.size(), 5u);
  // The frame runs round from the corner (5, 5) by the two edge vectors: the opposite corner is (5
  // + 10, 5 + 4) = (15, 9), and the fifth point closes it at the start.
  ExpectPoint(items[1].points[2], {15, 9, 0});
  ExpectPoint(items[1].points[4], {5, 5, 0});
}

TEST_F(FurtherCalls, WorldTransformsPushTheIdentityThatTheNextPopTakesOff) {
  // Stays at the bottom of the stack, to show whether the pushes and pops above it balance.
  g.pushModelTransform(AcGeMatrix3d::translation({100, 0, 0}));
  EXPECT_TRUE(g.pushPositionTransform(kAcGiWorldPosition, {7, 7, 7}).isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(g.pushScaleTransform(kAcGiWorldScale, {2, 2, 2}).isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(g.pushOrientationTransform(kAcGiWorldOrientation).isEqualTo(AcGeMatrix3d::kIdentity));
  const AcGePoint3d dot[2] = {{1, 0, 0}, {1, 0, 0}};
  g.polyline(2, dot);
  // One pop for each of the three identity pushes. Had one of them pushed nothing, the translation
  // would come off here and the next dot would land at x = 1 and not 101.
  for (int i = 0; i < 3; ++i) g.popModelTransform();
  g.polyline(2, dot);
  g.popModelTransform();
  g.polyline(2, dot);
  const auto& items = recorder.items();
  ASSERT_EQ(items.size(), 3u);
  ExpectPoint(items[0].points[0], {101, 0, 0});
  ExpectPoint(items[1].points[0], {101, 0, 0});
  ExpectPoint(items[2].points[0], {1, 0, 0});
}

TEST_F(FurtherCalls, ATrueColourStandsForTheIndexUntilTheNextIndexIsSet) {
  AcGiSubEntityTraits& traits = session.traits();
  traits.setColor(1);
  // With only an index set, the true colour reads back as that index by the ByACI method.
  EXPECT_EQ(traits.trueColor(), AcCmEntityColor(1));
  EXPECT_EQ(traits.trueColor().colorMethod(), AcCmEntityColor::kByACI);
  const AcCmEntityColor teal(AcCmEntityColor::kByColor, 0x12, 0x34, 0x56);
  // The method stands in the top byte, followed by red, green and blue: C2, 12, 34, 56.
  EXPECT_EQ(teal.color(), 0xC2123456u);
  traits.setTrueColor(teal);
  EXPECT_EQ(traits.trueColor(), teal);
  const AcGePoint3d line[2] = {{0, 0, 0}, {50, 50, 0}};
  g.polyline(2, line);
  // Setting an index drops the true colour, so the second item must record none.
  traits.setColor(3);
  const AcGePoint3d other[2] = {{50, 0, 0}, {0, 50, 0}};
  g.polyline(2, other);
  ASSERT_EQ(recorder.size(), 2u);
  EXPECT_EQ(recorder.items()[0].traits.trueColor, teal);
  EXPECT_FALSE(recorder.items()[1].traits.trueColor.has_value());

  TempDir dir;
  const std::string svg = (dir / "colours.svg").string();
  ASSERT_TRUE(AcGiSvgPlot::Write(svg, recorder, AcGiRecordingViewport()));
  const std::string picture = ReadFileBytes(svg);
  // The first line is plotted in its true colour, the second in the colour of index 3, pure green.
  EXPECT_NE(picture.find("stroke=\"#123456\""), std::string::npos);
  EXPECT_NE(picture.find("stroke=\"#00ff00\""), std::string::npos);
}

}  // namespace
