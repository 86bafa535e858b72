// The flexible ducts, the wall duct, the air handler's part boxes and the flat-oval
// straights of the body dispatch, and the swept bodies they are made of.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"
#include "modeler/OutputPolylineCallback.h"
#include "joint/MvInsulation.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/circular/VCircFlexSilencer.h"
#include "products/circular/VTelescopeWallDuct.h"
#include "products/equipment/VAirHandler.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectFlatOvalBellmouthTap.h"
#include "products/rectangular/VRectFlatOvalTap.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::BuiltBy;
using body_test::CentroidOf;
using body_test::ElbowVolume;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;
using body_test::PrismVolume;

constexpr int kFacets = 8;
constexpr double kPi = std::numbers::pi;

// A flat-oval straight whose parameter list has a length of the test's choosing; it keeps
// the straight's class.
class ListedFlatOvalStraight : public VFlatOvalStraight {
 public:
  void GetParams(std::vector<double>& out) override { out = params; }
  std::vector<double> params;
};

class MvFlexBodyRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  bool Pass(MvProduct& product, double size, double length = 0) {
    modeler.sizeOffset = size;
    modeler.lengthOffset = length;
    return modeler.MakeBodyByClass(&product, false, false, false);
  }

  MvAcisModeler modeler;
};

const VCircFlex::ControlPoints kControls = {
    AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(700, 400, 0), AcGePoint3d(1000, 400, 0)};

void Shape(VCircFlex& flex) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : kControls) points.append(p);
  flex.SetControlPoints(points, true);
}

TEST_F(MvFlexBodyRowsTest, AFlexibleDuctIsSweptAlongAtMostSixteenPointsOfItsWholeCurve) {
  VCircFlex flex(200);
  Shape(flex);
  flex.curvePointCount = 40;
  // Placed elsewhere: the body stays in the duct's own frame.
  flex.situation = MvSituation(AcGePoint3d(5000, -300, 20), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  ASSERT_TRUE(Pass(flex, 10));
  const Body swept = modeler.GetBody();
  EXPECT_EQ(swept.vertexCount(), 16 * kFacets);
  MvAcisModeler expected;
  ASSERT_TRUE(expected.SetResolution(kFacets));
  expected.SweepCircleAlongPoints(210, VCircFlex::GetCurvePoints(16, kControls));
  ExpectSameBody(swept, expected.GetBody(), "16 points over t = 0..1");
  // The rings at the ends sit on the end control points.
  const auto ringAt = [&swept](double x) {
    return CentroidOf(swept, [x](const Point3d& p) { return std::fabs(p.x - x) < 1e-6; });
  };
  EXPECT_NEAR(ringAt(0).first.y, 0, 1e-9);
  EXPECT_NEAR(ringAt(1000).first.y, 400, 1e-9);

  // Fewer curve points are taken as they are; the silencer is built the same way.
  VCircFlexSilencer silencer(200);
  Shape(silencer);
  silencer.curvePointCount = 7;
  ASSERT_TRUE(Pass(silencer, 0));
  EXPECT_EQ(modeler.GetBody().vertexCount(), 7 * kFacets);
}

TEST_F(MvFlexBodyRowsTest, ASweepNeedsTwoPoints) {
  const std::vector<AcGePoint3d> one = {AcGePoint3d(0, 0, 0)};
  modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
  modeler.SweepCircleAlongPoints(100, one);
  EXPECT_TRUE(modeler.GetBody().isNull());
  const std::vector<AcGePoint3d> two = {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 500)};
  modeler.SweepCircleAlongPoints(100, two);
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 50, 500), 1e-6);
  ExpectExtents(modeler.GetBody(), {-50, -50, 0}, {50, 50, 500});
}

// The visible pieces of hidden-line output.
struct Pieces : AModeler::OutputPolylineCallback {
  void outputPolyline(AModeler::Edge*[], const Point3d points[], int count, bool, bool visible) override {
    if (visible && count == 2) pieces.emplace_back(points[0], points[1]);
  }
  std::vector<std::pair<Point3d, Point3d>> pieces;
};

// The hidden-line view of a duct along X shows, apart from its ends, only its two
// silhouettes at ±halfWidth, each the whole length long: never a facet line.
void ExpectOnlySilhouettesInPlan(Body& body, double halfWidth, double length) {
  body.setHiddenLineParams(0);
  Pieces seen;
  body.hideDisplay(AModeler::Transf3d(), &seen);
  double alongPlus = 0, alongMinus = 0;
  for (const auto& [a, b] : seen.pieces) {
    if (std::fabs(a.x - b.x) < 1e-6) continue;  // across an end
    ASSERT_NEAR(std::fabs(a.y), halfWidth, 1e-9);
    ASSERT_NEAR(a.y, b.y, 1e-9);
    (a.y > 0 ? alongPlus : alongMinus) += std::fabs(b.x - a.x);
  }
  EXPECT_NEAR(alongPlus, length, 1e-6);
  EXPECT_NEAR(alongMinus, length, 1e-6);
}

TEST_F(MvFlexBodyRowsTest, ASweptDuctShowsOnlyItsSilhouettes) {
  const std::vector<AcGePoint3d> path = {AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0), AcGePoint3d(1000, 0, 0)};
  modeler.SweepCircleAlongPoints(100, path);
  Body& body = modeler.GetBody();
  int edges = 0;
  for (const AModeler::Face* f = body.faceList(); f; f = f->next()) {
    const AModeler::Edge* e = f->edgeLoop();
    for (int i = 0; i < f->edgeCount(); ++i, e = e->next())
      if (!e->isBridge()) {
        ++edges;
        EXPECT_TRUE(e->isApproximating());
      }
  }
  EXPECT_GT(edges, 0);
  ExpectOnlySilhouettesInPlan(body, 50, 1000);
}

TEST_F(MvFlexBodyRowsTest, SmoothingGivesEveryFaceOneNewSurface) {
  Body box = Body::box(Point3d(0, 0, 0), AModeler::Vector3d(1, 2, 3));
  SmoothBodyFaces(box);
  const int surface = box.faceList()->surface();
  EXPECT_NE(surface, 0);
  for (const AModeler::Face* f = box.faceList(); f; f = f->next()) EXPECT_EQ(f->surface(), surface);
  Body other = Body::box(Point3d(0, 0, 0), AModeler::Vector3d(1, 2, 3));
  SmoothBodyFaces(other);
  EXPECT_NE(other.faceList()->surface(), surface);
}

TEST_F(MvFlexBodyRowsTest, PointListsAreRoundedHalfAwayFromZero) {
  std::vector<AcGePoint3d> points = {AcGePoint3d(1.2345, -1.2345, 0.00049), AcGePoint3d(2.0005, -2.0005, 7)};
  RoundPointCoordinates(points, 3);
  EXPECT_DOUBLE_EQ(points[0].x, 1.235);
  EXPECT_DOUBLE_EQ(points[0].y, -1.235);
  EXPECT_DOUBLE_EQ(points[0].z, 0.0);
  EXPECT_DOUBLE_EQ(points[1].x, 2.001);
  EXPECT_DOUBLE_EQ(points[1].y, -2.001);
  EXPECT_DOUBLE_EQ(points[1].z, 7.0);
}

// A segmented duct from (0, 0, 0) to (1000, 0, 0) without connection pieces.
MvAcisModeler::FlexSegments Segments(std::vector<AcGePoint3d> points) {
  MvAcisModeler::FlexSegments duct;
  duct.start = AcGePoint3d(0, 0, 0);
  duct.end = AcGePoint3d(1000, 0, 0);
  duct.stubDiameter = 150;
  duct.bareDiameter = 180;
  duct.outerDiameter = 200;
  duct.points = std::move(points);
  return duct;
}

TEST_F(MvFlexBodyRowsTest, ASegmentedDuctWithoutPointsIsOneStraightFromStartToEnd) {
  modeler.MakeSegmentedFlexBody(Segments({}));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 90, 1000), 1e-6);
  ExpectExtents(modeler.GetBody(), {0, -90, -90}, {1000, 90, 90});
}

TEST_F(MvFlexBodyRowsTest, ConnectionPiecesLongerThanAThousandthAreDrawn) {
  for (const double length : {0.001, 0.0011}) {
    SCOPED_TRACE(length);
    MvAcisModeler::FlexSegments duct = Segments({AcGePoint3d(0, 0, 0)});
    duct.startVector = AcGeVector3d(-length, 0, 0);
    duct.endVector = AcGeVector3d(0, 0, length);
    modeler.MakeSegmentedFlexBody(duct);
    if (length <= 0.001) {
      EXPECT_TRUE(modeler.GetBody().isNull());
      continue;
    }
    // One point adds nothing beyond the connection pieces.
    EXPECT_NEAR(modeler.GetBody().volume(), 2 * PrismVolume(kFacets, 75, length), 1e-9);
    ExpectExtents(modeler.GetBody(), {-length, -75, -75}, {1075, 75, 75});
  }
}

TEST_F(MvFlexBodyRowsTest, PointsInLineGiveOneStraight) {
  modeler.MakeSegmentedFlexBody(Segments({AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0), AcGePoint3d(1000, 0, 0)}));
  EXPECT_EQ(modeler.GetBody().vertexCount(), 2 * kFacets);
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 100, 1000), 1e-6);
}

TEST_F(MvFlexBodyRowsTest, ARightAngleGetsAnElbowBetweenTheTangentPoints) {
  modeler.MakeSegmentedFlexBody(
      Segments({AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)}));
  const double r = 1.01 * 200 / 2;
  const Body& body = modeler.GetBody();
  EXPECT_TRUE(body.isValid());
  EXPECT_NEAR(body.volume(),
              2 * PrismVolume(kFacets, 100, 1000 - r) + ElbowVolume(kFacets, 2 * kFacets, 100, r, kPi / 2),
              1e-6 * body.volume());
  ExpectExtents(body, {0, -100, -100}, {1100, 1000, 100});
}

TEST_F(MvFlexBodyRowsTest, ASmallTurnLeavesAGapInsteadOfAnElbow) {
  const double turn = 5 * kPi / 180;
  const AcGePoint3d corner(600, 0, 0);
  const AcGePoint3d last = corner + AcGeVector3d(std::cos(turn), std::sin(turn), 0) * 400;
  modeler.MakeSegmentedFlexBody(Segments({AcGePoint3d(0, 0, 0), corner, last}));
  // The straights end at the tangent points, r·tan(turn/2) before and after the corner.
  const double tangent = 1.01 * 100 * std::tan(turn / 2);
  EXPECT_EQ(modeler.GetBody().vertexCount(), 4 * kFacets);
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 100, 600 - tangent + 400 - tangent), 1e-6);
}

TEST_F(MvFlexBodyRowsTest, ARouteThatLeavesAPlaneIsOneClosedDuct) {
  // Two turns in different planes: each elbow meets its straights in their end faces,
  // which corefinement refuses to unite; every piece is in the body all the same.
  const std::vector<AcGePoint3d> route = {AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0),
                                          AcGePoint3d(1000, 1000, 1000)};
  const double r = 1.01 * 200 / 2;
  for (int facets : {12, 16, 20, 24}) {
    SCOPED_TRACE(facets);
    ASSERT_TRUE(modeler.SetResolution(facets));
    modeler.MakeSegmentedFlexBody(Segments(route));
    const Body& body = modeler.GetBody();
    EXPECT_TRUE(body.isValid());
    const double expected = PrismVolume(facets, 100, 1000 - r) * 2 + PrismVolume(facets, 100, 1000 - 2 * r) +
                            2 * ElbowVolume(facets, 2 * facets, 100, r, kPi / 2);
    EXPECT_NEAR(body.volume(), expected, 1e-6 * expected);
  }
}

// A segmented duct of inlet 160 and outer diameter 180.
std::unique_ptr<VCircFlex2> SegmentedDuct() {
  auto duct = std::make_unique<VCircFlex2>();
  duct->SetData({{"diameter1", 160}, {"diameter2", 160}, {"diameter", 180}});
  return duct;
}

TEST_F(MvFlexBodyRowsTest, ASegmentedDuctWithoutPointsRunsFromStartToEndBetweenItsCollars) {
  std::unique_ptr<VCircFlex2> duct = SegmentedDuct();
  ASSERT_TRUE(Pass(*duct, 10));
  // Its start (0, 0, 0) and end (100, 0, 0), the collars 5 long facing out along ∓X.
  const Body& body = modeler.GetBody();
  EXPECT_NEAR(body.volume(), PrismVolume(kFacets, 95, 100) + 2 * PrismVolume(kFacets, 85, 5), 1e-6);
  ExpectExtents(body, {-5, -95, -95}, {105, 95, 95});
}

TEST_F(MvFlexBodyRowsTest, ASegmentedDuctsHoseGrowsByItsExternalInsulation) {
  std::unique_ptr<VCircFlex2> duct = SegmentedDuct();
  duct->AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)});
  duct->insulation = std::make_unique<MvInsulation>();
  duct->insulation->AddSingleLayerSegment(20, true, true);
  ASSERT_TRUE(Pass(*duct, 10));
  const Body& body = modeler.GetBody();
  EXPECT_TRUE(body.isValid());
  // The hose of 180 + 10 + 20 with an elbow at the corner; the collars of 170 outside
  // its ends.
  const body_test::Extents e = ExtentsOf(body);
  EXPECT_NEAR(e.max.z, 105, 1e-9);
  EXPECT_NEAR(e.min.x, -5, 1e-9);
  EXPECT_NEAR(e.max.y, 1005, 1e-9);
  EXPECT_NEAR(ExtentsOf(body, [](const Point3d& p) { return p.x < -1e-9; }).max.z, 85, 1e-9);
}

TEST_F(MvFlexBodyRowsTest, FunctionPartBoxesStopShortOfTheirLength) {
  modeler.sizeOffset = 10;
  modeler.Clear();
  modeler.AddFunctionPartBox(300, 400, 500, MvSituation());
  modeler.AddFunctionPartBox(300, 400, 600,
                             MvSituation(AcGePoint3d(500, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  const Body& body = modeler.GetBody();
  EXPECT_NEAR(body.volume(), (499.9999 + 599.9999) * 410 * 310, 1e-3);
  ExpectExtents(body, {0, -5, -5}, {1099.9999, 405, 305});
  // A part turned a quarter about Z runs along +Y.
  modeler.sizeOffset = 0;
  modeler.Clear();
  modeler.AddFunctionPartBox(100, 200, 300,
                             MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)));
  ExpectExtents(modeler.GetBody(), {-200, 0, 0}, {0, 299.9999, 100});
}

// The air handler's row: one box per function part, each from its corner along its own
// axes and 0.0001 short of its length; a unit without parts gets no body.
TEST_F(MvFlexBodyRowsTest, AnAirHandlerIsABoxPerFunctionPart) {
  VAirHandler unit;
  EXPECT_FALSE(Pass(unit, 0));
  EXPECT_TRUE(modeler.GetBody().isNull());
  unit.functionParts = {{300, 400, 500, "Fan", MvSituation()},
                        {100, 200, 300, "Coil",
                         MvSituation(AcGePoint3d(800, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0))}};
  ASSERT_TRUE(Pass(unit, 10));
  const Body& body = modeler.GetBody();
  EXPECT_NEAR(body.volume(), 499.9999 * 410 * 310 + 299.9999 * 210 * 110, 1e-3);
  // The second part runs along +Y from x = 800, its width towards -X.
  ExpectExtents(body, {0, -5, -5}, {805, 405, 305});
}

TEST_F(MvFlexBodyRowsTest, TheWallDuctIsItsHousingBoxWithoutTheSizeOffset) {
  VTelescopeWallDuct duct;
  duct.diameter1.Set(200);
  duct.section.Set(MvRectDim(300, 250));
  duct.extrusion = AcGeVector3d(0, 0, 400);
  ASSERT_TRUE(Pass(duct, 20));
  const AcGeVector3d corner = duct.ExtrusionPoint();
  EXPECT_NEAR(modeler.GetBody().volume(), corner.x * corner.y * corner.z, 1e-6);
  ExpectExtents(modeler.GetBody(), {0, 0, 0}, {corner.x, corner.y, corner.z});
  EXPECT_NEAR(corner.z, 400, 1e-9);
}

TEST_F(MvFlexBodyRowsTest, TheWallDuctKeepsItsWholeHousingInTheShellModes) {
  // Its passes take no size offset: the void would be the housing itself and the shell
  // empty, yet reported as built.
  VTelescopeWallDuct duct;
  duct.diameter1.Set(200);
  duct.section.Set(MvRectDim(300, 250));
  duct.extrusion = AcGeVector3d(0, 0, 400);
  const AcGeVector3d corner = duct.ExtrusionPoint();
  for (int mode : {MvAcisModeler::kShell, MvAcisModeler::kInsulatedShell}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(modeler.MakeProductBody(&duct, mode, 0, false, false));
    EXPECT_NEAR(modeler.GetBody().volume(), corner.x * corner.y * corner.z, 1e-6);
  }
}

TEST_F(MvFlexBodyRowsTest, AFlatOvalStraightShowsNoTangentEdgesInPlan) {
  // 3000 long, 700 wide, 250 high: the flat faces run on into the half rounds at y = ±225
  // without an edge, so the plan is the 700 wide rectangle at every resolution.
  VFlatOvalStraight straight;
  straight.SetData({{"height", 250}, {"width", 700}, {"length", 3000}});
  for (int facets : {4, 8, 16, 32}) {
    SCOPED_TRACE(facets);
    ASSERT_TRUE(modeler.SetResolution(facets));
    ASSERT_TRUE(Pass(straight, 0));
    ExpectOnlySilhouettesInPlan(modeler.GetBody(), 350, 3000);
  }
}

TEST_F(MvFlexBodyRowsTest, FlatOvalStraightsAndTapsAreGrownCentredPrisms) {
  VFlatOvalStraight straight;
  straight.SetData({{"height", 100}, {"width", 300}, {"length", 800}});
  VRectFlatOvalTap tap;
  tap.SetData({{"height", 100}, {"width", 300}, {"length", 800}});
  for (MvProduct* product : {static_cast<MvProduct*>(&straight), static_cast<MvProduct*>(&tap)}) {
    SCOPED_TRACE(product->GetClassName());
    ASSERT_TRUE(Pass(*product, 10, 30));
    ExpectExtents(modeler.GetBody(), {-400, -155, -55}, {400, 155, 55});
  }
}

TEST_F(MvFlexBodyRowsTest, AFlatOvalStraightNeedsThreeParameters) {
  ListedFlatOvalStraight straight;
  straight.params = {100, 300, 800, 1};
  modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
  EXPECT_FALSE(Pass(straight, 0));
  EXPECT_TRUE(modeler.GetBody().isNull());
  straight.params = {100, 300, 800};
  EXPECT_TRUE(Pass(straight, 0));
}

TEST_F(MvFlexBodyRowsTest, TheBellmouthTapsMouthIsAHundredAndOnePointSixWiderThanItsEnd) {
  VRectFlatOvalBellmouthTap tap;
  tap.SetData({{"height", 200}, {"width", 500}, {"length", 60}});
  ASSERT_TRUE(Pass(tap, 0));
  ExpectSameBody(modeler.GetBody(), BuiltBy(kFacets, 0, [](MvAcisModeler& m) {
                   m.MakeFlatOvalTransition(200, 601.6, 200, 500, 0, -50.8, 60);
                 }),
                 "bellmouth tap");
  const Body& body = modeler.GetBody();
  const auto at = [](double x) { return [x](const Point3d& p) { return std::abs(p.x - x) < 1e-9; }; };
  const body_test::Extents mouth = ExtentsOf(body, at(-30)), end = ExtentsOf(body, at(30));
  EXPECT_NEAR(mouth.min.y, -300.8, 1e-9);
  EXPECT_NEAR(mouth.max.y, 300.8, 1e-9);
  EXPECT_NEAR(end.min.y, -250, 1e-9);
  EXPECT_NEAR(end.max.y, 250, 1e-9);
  ExpectExtents(body, {-30, -300.8, -100}, {30, 300.8, 100});
}

TEST_F(MvFlexBodyRowsTest, TheEndCapLiesBehindTheOriginShortenedByHalfTheLengthOffset) {
  VFlatOvalEndCap cap;
  cap.dimension.Set(100, 300);
  cap.length = 100;  // not the connector length that SetData would give it
  ASSERT_TRUE(Pass(cap, 0, 0));
  ExpectExtents(modeler.GetBody(), {-100, -150, -50}, {0, 150, 50});
  ASSERT_TRUE(Pass(cap, 4, 10));
  ExpectExtents(modeler.GetBody(), {-105, -152, -52}, {-5, 152, 52});
}

// Measures at which the pieces of the segmented duct (and of its shell) once met in
// slivers the modeler could not take further: Ø180 ducts on a route whose second turn
// leaves the plane of the first, with 20 mm of external insulation, and the sliding gate's
// hollow shell. Each body is built, closed and outward, and a refusal of the modeler is a
// failed build, never an exception out of the body entry.
TEST_F(MvFlexBodyRowsTest, SizesThatTripTheModelerStillGiveClosedBodies) {
  const std::vector<AcGePoint3d> route{AcGePoint3d(0, 0, 0), AcGePoint3d(800, 0, 0), AcGePoint3d(800, 900, 0),
                                       AcGePoint3d(1600, 900, 300)};
  const struct {
    const char* className;
    MvObject::DataMap data;
    std::vector<std::pair<int, int>> modesAndFacets;
  } cases[] = {
      {"VCircFlex2", {{"diameter1", 160}, {"diameter", 180}}, {{3, 12}, {3, 16}, {5, 8}, {5, 12}}},
      {"VCircFlexReducer", {{"diameter", 180}, {"diameter1", 160}, {"length", 5000}}, {{3, 12}, {5, 8}}},
      {"VCircSlidingGate",
       {{"diameter", 250}, {"length", 150}, {"length2", 50}, {"height1", 500}, {"height2", 560}, {"width", 400}},
       {{4, 8}}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> product(MvProduct::Create(c.className));
    ASSERT_NE(product, nullptr) << c.className;
    product->SetData(c.data);
    if (auto* duct = dynamic_cast<VCircFlex2*>(product.get())) {
      duct->AddPoints(route);
      duct->UpdateJointStructure();
      product->insulation = std::make_unique<MvInsulation>();
      product->insulation->AddSingleLayerSegment(20, true, true);
    }
    for (const auto& [mode, facets] : c.modesAndFacets) {
      SCOPED_TRACE(std::string(c.className) + " mode " + std::to_string(mode) + " at " + std::to_string(facets));
      MvAcisModeler context;
      context.SetResolution(facets);
      bool built = false;
      EXPECT_NO_THROW(built = context.MakeProductBody(product.get(), mode, 0, false, false));
      EXPECT_TRUE(built);
      EXPECT_EQ(context.refusal, AModeler::eOk);
      EXPECT_TRUE(context.GetBody().isValid());
      EXPECT_GT(context.GetBody().volume(), 0);
    }
  }
}

// What the modeler refuses while a body is built is a failed build: false, the context
// emptied and the refusal kept for the caller to report.
TEST_F(MvFlexBodyRowsTest, ARefusalOfTheModelerIsAFailedBuild) {
  VCircFlex2 duct;
  duct.SetData({{"diameter1", 160}, {"diameter", 180}});
  duct.AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)});
  duct.UpdateJointStructure();
  MvAcisModeler context;
  context.SetResolution(8);
  // A shell wall thicker than the duct leaves its void a ring of no radius, which the
  // modeler refuses.
  context.shellThickness = 90;
  bool built = true;
  EXPECT_NO_THROW(built = context.MakeProductBody(&duct, MvAcisModeler::kShell, 0, false, false));
  EXPECT_FALSE(built);
  EXPECT_NE(context.refusal, AModeler::eOk);
  EXPECT_TRUE(context.GetBody().isNull());
}

}  // namespace
