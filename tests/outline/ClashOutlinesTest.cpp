// The clash check: plan boxes, hulls and hull prisms of bodies, and the clash outline
// pass over crossing products.
#include <gtest/gtest.h>

// Boost.Geometry pulls in a header of Boost's own that Boost marks deprecated; the note it
// prints says nothing about this code.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>

#include <algorithm>
#include <csignal>
#include <string>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdStatusBar.h"
#include "settings/MvAcMain.h"
#include "modeler/Body.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/PlotClashItem.h"
#include "ClashOutlinesFixture.h"
#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "settings/MvProjectSettings.h"
#include "support/TestSupport.h"

namespace {

using outline_test::InnerSideEnd;
using outline_test::ModelSpacePolylines;
using outline_test::Polyline;

// Each call uses a fresh hull, so no points carry over from an earlier one; the points go in
// unsorted, in the order given.
std::vector<AcGePoint3d> Wrap(const std::vector<AcGePoint2d>& points) {
  PlanHull hull;
  for (const AcGePoint2d& p : points) hull.Add(p.x, p.y);
  std::vector<AcGePoint3d> polygon;
  hull.Wrap(polygon);
  return polygon;
}

// The walk starts at the lowest y, taking the larger x on a tie, and goes counter-clockwise: (1,0)
// beats (0,0), then come (1,1), (0,1) and (0,0). The extra (1,0.5) lies on the side x = 1 and must
// not change the result.
TEST(PlanHull, SquareWrapsFromItsLowestRightCornerAndDropsPointsOnEdges) {
  const std::vector<AcGePoint3d> expected = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  EXPECT_EQ(Wrap({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), expected);
  EXPECT_EQ(Wrap({{0, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0, 1}}), expected);
}

// Coordinates are cut to multiples of 0.00001, so the first two points both become (0,0) and four
// inputs give a triangle. The walk starts at (2,0) and goes on to (0,2), which puts the merged
// point last, at index 2.
TEST(PlanHull, PointsCloserThanTheStepAreOne) {
  const auto polygon = Wrap({{0.000001, 0}, {0.000004, 0.000009}, {2, 0}, {0, 2}});
  ASSERT_EQ(polygon.size(), 3u);
  EXPECT_EQ(polygon[2], AcGePoint3d(0, 0, 0));
  // Truncated toward zero on both sides of it.
  EXPECT_EQ(Wrap({{-1.234567, 0}}).front(), AcGePoint3d(-1.23456, 0, 0));
}

// In steps of 0.00001, 3e9 is 3e14 steps, far beyond a 32-bit integer. The half unit between the
// first two points has to survive the cut, or they would merge and leave no triangle.
TEST(PlanHull, FarCoordinatesTruncateWithoutOverflow) {
  const auto polygon = Wrap({{3e9, 0}, {3e9 + 0.5, 0}, {3e9, 1.25}});
  ASSERT_EQ(polygon.size(), 3u);
  EXPECT_EQ(polygon[0], AcGePoint3d(3e9 + 0.5, 0, 0));
  EXPECT_EQ(polygon[2], AcGePoint3d(3e9, 0, 0));
}

// Boost's convex hull gives the independent answer. The fixed seed repeats the same sets on each
// run with the same standard library, and the set number in the messages tells which one failed.
TEST(PlanHull, WrapGivesTheConvexHullOfRandomPointSets) {
  namespace bg = boost::geometry;
  using BPoint = bg::model::d2::point_xy<double>;
  std::mt19937 random(58);
  std::uniform_real_distribution<double> coordinate(-1000, 1000);
  std::uniform_int_distribution<int> count(3, 60);
  for (int set = 0; set < 200; ++set) {
    std::vector<AcGePoint2d> points;
    bg::model::multi_point<BPoint> truncated;
    for (int i = count(random); i > 0; --i) points.emplace_back(coordinate(random), coordinate(random));
    // The points as the hull keeps them: each wrapped alone.
    for (const AcGePoint2d& p : points) {
      // Boost has to work on the cut coordinates too: dropping digits moves a point slightly,
      // which can change its place in the hull or whether it is a corner at all.
      PlanHull one;
      one.Add(p.x, p.y);
      std::vector<AcGePoint3d> single;
      one.Wrap(single);
      truncated.emplace_back(single[0].x, single[0].y);
    }
    // The false asks for a counter-clockwise ring, the direction in which Wrap walks. The ring is
    // closed by default, so its first point comes again at the end and is dropped below.
    bg::model::polygon<BPoint, false> hull;
    bg::convex_hull(truncated, hull);
    std::vector<AcGePoint3d> expected;
    for (const BPoint& p : hull.outer()) expected.emplace_back(p.x(), p.y(), 0);
    expected.pop_back();  // the closing point
    const std::vector<AcGePoint3d> wrapped = Wrap(points);
    ASSERT_EQ(wrapped.size(), expected.size()) << set;
    // The two rings may start at different corners, so Boost's is rotated to begin at the wrapped
    // hull's first one before they are compared in order.
    const auto start = std::find(expected.begin(), expected.end(), wrapped[0]);
    ASSERT_NE(start, expected.end()) << set;
    std::rotate(expected.begin(), start, expected.end());
    EXPECT_EQ(wrapped, expected) << set;
  }
}

// The four numbers are the least x and y, then the greatest x and y. Sharing the single point
// (1,1) already counts as overlap, while a gap of 0.001 in x is enough to separate two boxes.
TEST(PlanBox, TouchingBoxesOverlapAndCrossingOnesToo) {
  const auto box = [](double a, double b, double c, double d) { return PlanBox{a, b, c, d}; };
  EXPECT_TRUE(box(0, 0, 1, 1).Overlaps(box(1, 1, 2, 2)));
  EXPECT_TRUE(box(0, 0, 10, 1).Overlaps(box(4, -5, 5, 5)));  // a cross: no corner inside
  EXPECT_TRUE(box(4, -5, 5, 5).Overlaps(box(0, 0, 10, 1)));
  EXPECT_FALSE(box(0, 0, 1, 1).Overlaps(box(1.001, 0, 2, 1)));
}

AModeler::Body Box(double x, double y, double sx, double sy, double z = 0) {
  return AModeler::Body::box(AModeler::Point3d(x, y, z), AModeler::Vector3d(sx, sy, 1));
}

// The boxes of a and b share the edge x = 1 and so overlap as plan boxes; it takes the finer hull
// comparison to tell them apart. Body c overlaps a by half a unit each way in plan, though their z
// ranges are 20 apart.
TEST(PlotClashItem, FootprintsThatOnlyTouchDoNotClash) {
  AModeler::Body a = Box(0, 0, 1, 1), b = Box(1, 0, 1, 1, 50), c = Box(0.5, 0.5, 1, 1, -20);
  PlotClashItem ia(&a, nullptr, nullptr, 0), ib(&b, nullptr, nullptr, 1), ic(&c, nullptr, nullptr, 2);
  EXPECT_FALSE(ia.Clashes(ib));
  EXPECT_TRUE(ia.Clashes(ic));  // whatever the heights
}

// The slab keeps within 2 of the line y = x, while its box spans the whole 0 to 100 square. The
// small body's nearest corner, (80,15), is 65 off that line in y.
TEST(PlotClashItem, ADiagonalDuctDoesNotClashWithAProductBesideItInItsBox) {
  // A thin slab along the diagonal of (0,0)-(100,100), and a small box in the corner.
  const AModeler::Point3d points[] = {{0, 0, 0}, {2, 0, 0}, {100, 98, 0}, {100, 100, 0}, {98, 100, 0}, {0, 2, 0}};
  const AModeler::PolygonVertexData data[6] = {};
  AModeler::Body diagonal = AModeler::Body::extrusion(points, data, 6, AModeler::Vector3d(0, 0, 1),
                                                      AModeler::Vector3d(0, 0, 10));
  AModeler::Body corner = Box(80, 5, 10, 10);
  PlotClashItem duct(&diagonal, nullptr, nullptr, 0), small(&corner, nullptr, nullptr, 1);
  // Without this overlap the box test alone could reject the pair, and the next expectation would
  // say nothing about the hulls.
  ASSERT_TRUE(duct.box.Overlaps(small.box));
  EXPECT_FALSE(duct.Clashes(small));
}

// The depth of 0.000001 is below the hull's step, so both long sides fall on y = 0 and no area is
// left. The clash answer then rests on the boxes alone: the one at 500 is apart, the one from
// (5,-0.5) to (6,0.5) crosses the line.
TEST(PlotClashItem, AnItemWithoutAHullClashesWithEveryOverlappingBox) {
  // A body of one vertex line: no prism can be made over it.
  AModeler::Body flat = Box(0, 0, 10, 0.000001);
  AModeler::Body far = Box(500, 500, 1, 1), near = Box(5, -0.5, 1, 1);
  PlotClashItem a(&flat, nullptr, nullptr, 0), b(&far, nullptr, nullptr, 1), c(&near, nullptr, nullptr, 2);
  EXPECT_EQ(a.GetHullBody(), nullptr);
  EXPECT_TRUE(a.hullFailed);
  EXPECT_FALSE(a.Clashes(b));
  EXPECT_TRUE(a.Clashes(c));
}

class ClashOutlines : public outline_test::ClashOutlinesFixture {};

// The lower duct spans |x| <= 500 and |y| <= 100, the upper one the same turned by 90 degrees, so
// they cross in a 200 by 200 square. Being covered there is enough to count the whole lower
// product as covered.
TEST_F(ClashOutlines, TheLowerOfTwoCrossingDuctsIsCoveredAndDrawnHiddenBelowTheUpper) {
  OutlineTestBox* lower = AddBox(0, false);
  OutlineTestBox* upper = AddBox(500, true);
  const auto polylines = Run(true);
  EXPECT_EQ(creator->coveredProducts.count(lower), 1u);
  EXPECT_EQ(creator->coveredProducts.count(upper), 0u);
  // Guards against an empty pass: with no hidden polyline at all, the vertex checks in the loop
  // would never run.
  bool hidden = false;
  for (const Polyline& p : polylines) {
    if (p.linetype != L"AERODUX_HIDDEN") continue;
    hidden = true;
    // Under the upper duct (|x| <= 100).
    for (const AcGePoint2d& v : p.vertices) EXPECT_LE(std::abs(v.x), 100 + 1e-6);
  }
  EXPECT_TRUE(hidden);
}

TEST_F(ClashOutlines, WithoutTheCoveredFlagNothingIsHiddenAndNoProductCovered) {
  AddBox(0, false);
  AddBox(500, true);
  for (const Polyline& p : Run(false)) EXPECT_NE(p.linetype, L"AERODUX_HIDDEN");
  EXPECT_TRUE(creator->coveredProducts.empty());
}

TEST_F(ClashOutlines, WithAClearanceTheVisibleLinesStopShortOfAnOverlappingProduct) {
  AddBox(0, false);
  AddBox(500, true);
  creator->clearance = 10;
  const auto polylines = Run(false);
  // The lower duct's long sides (y = ±100) stop 10 before the upper one's sides x = ±100.
  for (const Polyline& p : polylines) {
    for (const AcGePoint2d& v : p.vertices) {
      // Picks the points on the lower duct's long sides other than its corners at x = ±500. The
      // upper duct's corners have |y| = 500 and drop out.
      if (std::abs(std::abs(v.y) - 100) < 1e-6 && std::abs(v.x) < 500 - 1e-6) {
        EXPECT_GE(std::abs(v.x), 110 - 1e-6) << v.x << "," << v.y;
      }
    }
  }
}

// The upper duct's half width of 100 plus the clearance of 10 puts the cut at 110. This fixes the
// exact position, where the previous case only sets a lower bound.
TEST_F(ClashOutlines, AnUnconnectedProductConcealsWithItsGrownBody) {
  AddBox(0, false);
  AddBox(500, true);
  creator->clearance = 10;
  EXPECT_NEAR(InnerSideEnd(Run(false)), 110, 1e-6);
}

// The record is added to the lower duct alone, and that one side is enough to turn the cut from
// 110 back to 100, the upper duct's real side.
TEST_F(ClashOutlines, AConnectedNeighbourConcealsWithItsPlainBody) {
  OutlineTestBox* lower = AddBox(0, false);
  OutlineTestBox* upper = AddBox(500, true);
  creator->clearance = 10;
  auto* connection = new MvProductConnection;
  connection->otherProductId = upper->GetId();
  lower->connections.Append(connection);
  EXPECT_NEAR(InnerSideEnd(Run(false)), 100, 1e-6);
}

// The cross's inner corners such as (100,100) lie inside the slanted hull edge from (500,100) to
// (100,500), which leaves the four outer corner pairs.
TEST_F(ClashOutlines, CollectedBodiesGiveTheHullOfTheirUnionAndItsPolygonIsDrawn) {
  AddBox(0, false);
  AddBox(500, true);
  std::list<AModeler::Body> bodies;
  ASSERT_TRUE(CollectProductBodies(&table, bodies));
  ASSERT_EQ(bodies.size(), 2u);
  PlanHull hull;
  std::vector<AcGePoint3d> polygon;
  hull.OfBodies(bodies, polygon);
  // The convex hull of the cross: eight corners, from the lowest on the right.
  ASSERT_EQ(polygon.size(), 8u);
  EXPECT_EQ(polygon[0], AcGePoint3d(100, -500, 0));

  // The project settings are shared by the whole program, so the width is put back for later
  // tests. DrawPlanPolygon is given no drawing and uses the working one, which is therefore set
  // just around the call.
  const double savedWidth = MvAcMain::ProjSettings().lineWidth;
  MvAcMain::ProjSettings().lineWidth = 10.0;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  DrawPlanPolygon(polygon);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  MvAcMain::ProjSettings().lineWidth = savedWidth;
  const auto polylines = ModelSpacePolylines(db);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_TRUE(polylines[0].closed);
  ASSERT_EQ(polylines[0].vertices.size(), 8u);
  // The polyline runs through the polygon backwards: its first vertex is the polygon's last corner
  // and its last vertex the polygon's first.
  EXPECT_EQ(polylines[0].vertices[0], AcGePoint2d(polygon[7].x, polygon[7].y));
  EXPECT_EQ(polylines[0].vertices[7], AcGePoint2d(100, -500));
}

std::vector<std::wstring> labels;
// Repeated progress updates under one label add a single entry; a label that returns after a
// different one is recorded again.
void RecordLabel(const AcEdStatusBarState& state) {
  if (state.meterShown && (labels.empty() || labels.back() != state.label)) labels.push_back(state.label);
}

// The boxes stand 2000 apart and are 1000 long, so none conceals another and each would give an
// outline of its own if the loop went on.
TEST_F(ClashOutlines, ABreakStopsTheLoopAndTheStoredSegmentsAreStillJoined) {
  for (double x : {0.0, 2000.0, 4000.0}) AddBox(0, false)->situation.origin.x = x;
  acedInstallBreakHandler();
  acedUsrBrk();
  labels.clear();
  acedSetStatusBarObserver(RecordLabel);
  // The break handler has to be in place by now, since an unhandled SIGINT ends the process. The
  // handler runs before raise returns, so the break is already pending when the pass starts, yet
  // the first product is still drawn.
  std::raise(SIGINT);
  const auto polylines = Run(true);
  // The observer is removed before the assertions, because a failed ASSERT leaves the test at once
  // and would keep it installed for later ones.
  acedSetStatusBarObserver(nullptr);
  EXPECT_EQ(labels, std::vector<std::wstring>{L"Creating outlines.."});
  // Only the first box was drawn, its outline joined into one closed polyline.
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_TRUE(polylines[0].closed);
  EXPECT_EQ(polylines[0].vertices.size(), 4u);
}

// Both boxes are shrunk in the same way, so an entry in the replaced map is the only difference
// between them apart from their position.
TEST_F(ClashOutlines, ReplacedGenericProductsGetNoItemOthersAreProjected) {
  aerodux::test::ScopedEnv install("CADHOST_INSTALL", std::string(AERODUX_DATA_DIR));
  auto* replacedBox = new OutlineTestGenericBox;
  auto* keptBox = new OutlineTestGenericBox;
  keptBox->situation.origin = AcGePoint3d(2000, 0, 0);
  for (OutlineTestGenericBox* box : {replacedBox, keptBox}) {
    box->horizontalFlatRep = std::make_unique<MvFlatRepDefinition>();
    box->horizontalFlatRep->symbolName = "VALVE";
    ASSERT_TRUE(box->ShrinkTo2dReplacement(true));
    table.AddProduct(box);
  }
  replaced[replacedBox->GetId()] = replacedBox->GetId();
  const auto polylines = Run(true);
  ASSERT_EQ(polylines.size(), 1u);
  // The kept box is centred at x 2000 and the replaced one at 0, so x >= 1000 shows which of them
  // the single polyline belongs to.
  for (const AcGePoint2d& v : polylines[0].vertices) EXPECT_GE(v.x, 1000);
}

}  // namespace
