// The bodies of graphical chains: each link kind in its own frame, placed and united, and
// the air terminals that describe themselves as chains.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "BodyTestSupport.h"
#include "joint/MvInsulation.h"
#include "product/MvAcisModeler.h"
#include "product/MvGraphicalChain.h"
#include "products/circular/VCircStraight.h"
#include "products/terminal/VTerminal.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::CentroidOf;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;
using body_test::PolygonArea;
using body_test::PrismVolume;

constexpr double kPi = std::numbers::pi;

// A terminal whose shape is a pipe and a box on it.
class ChainTerminal : public VTerminal {
 public:
  // Fills the caller's chain in running order: the pipe takes z 0 to 200 and the box the next 50.
  // The union is therefore 250 long and as wide as the 300 box, which
  // ATerminalIsBuiltFromItsChainWithoutTheSizeOffset relies on.
  void GetGraphicalChain(MvGraphicalChain& chain) override {
    chain.AddPipeLink(100, 200);
    chain.AddBoxLink(50, 300, 300);
  }
};

class MvChainBodyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }

  // The body of the chain, built over a body that was there before.
  const Body& Build(const MvGraphicalChain& chain) {
    // The unit box is there to be replaced. Without it, a chain that builds nothing could pass the
    // isNull checks just because the modeler was still empty.
    modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
    modeler.MakeGraphicalChainBody(chain);
    // The result is the modeler's own body, which the next Build replaces. A test that needs two
    // bodies at once copies the first into a Body.
    return modeler.GetBody();
  }

  // GoogleTest makes a new fixture for each test, so resolution and offsets start at their
  // defaults. Tests that set no resolution count on 8 facets, as in PrismVolume(8, ...).
  MvAcisModeler modeler;
};

TEST_F(MvChainBodyTest, ADegenerateLinkAddsNothing) {
  // Each bad size gets a chain of its own, so a null body shows that this very link was skipped:
  // no length, a huge diameter, a negative length, no diameter.
  const struct {
    double diameter, length;
  } pipes[] = {{100, 0}, {1e13, 100}, {100, -200}, {0, 100}};
  for (const auto& p : pipes) {
    MvGraphicalChain chain;
    chain.AddPipeLink(p.diameter, p.length);
    EXPECT_TRUE(Build(chain).isNull()) << p.diameter << " x " << p.length;
  }
  MvGraphicalChain empty;
  EXPECT_TRUE(Build(empty).isNull());
}

TEST_F(MvChainBodyTest, ABoxOfANegativeLengthReachesBackwards) {
  MvGraphicalChain chain;
  // Unlike a pipe, a box of negative length is built, from z = 0 down to −300. The second argument
  // is the size along Y, the third along X.
  chain.AddBoxLink(-300, 200, 100);
  ExpectExtents(Build(chain), {-50, -100, -300}, {50, 100, 0});
}

TEST_F(MvChainBodyTest, PipesAndConesRunAlongTheirPlacement) {
  MvGraphicalChain chain;
  // Links run along the cross product of the two directions: (0, 0, 1) × (0, −1, 0) = (1, 0, 0),
  // so this chain grows along +X.
  chain.SetSituation(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
  chain.AddPipeLink(100, 200);
  // The cone starts where the pipe ended, at x = 200, and ends at 300. The two share only that
  // face, so the volume of the union is the plain sum of both.
  chain.AddConicPipeLink(100, 50, 100);
  const Body& body = Build(chain);
  ExpectExtents(body, {0, -50, -50}, {300, 50, 50});
  EXPECT_NEAR(body.volume(),
              PrismVolume(8, 50, 200) + body_test::FrustumVolume(8, 50, 25, 100), 1e-6);
}

TEST_F(MvChainBodyTest, TheAngledPipeIsCutAt45DegreesAcrossItsFarEnd) {
  MvGraphicalChain chain;
  chain.AddAngledPipeLink(100, 300);
  const Body& body = Build(chain);
  // The cut plane x + z = 250 through (−50, 0, 300) and (50, 0, 200).
  const auto hasVertex = [&body](const Point3d& at) {
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
      if ((v->point() - at).length() < 1e-9) return true;
    return false;
  };
  // No vertex may lie beyond the cut plane. The two vertices looked up next show that the cut
  // really reaches it on both sides.
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    EXPECT_LE(v->point().x + v->point().z, 250 + 1e-9);
  EXPECT_TRUE(hasVertex({-50, 0, 300}));
  EXPECT_TRUE(hasVertex({50, 0, 200}));
  ExpectExtents(body, {-50, -50, 0}, {50, 50, 300});
  EXPECT_TRUE(body.isValid());
  // The prism's centroid lies on the axis, so the cut keeps the section times 250.
  EXPECT_NEAR(body.volume(), PolygonArea(8, 50) * 250, 1e-6);
}

TEST_F(MvChainBodyTest, TheAngledBoxKeepsItsFullLengthOnItsMinusXSide) {
  MvGraphicalChain chain;
  chain.AddAngledBoxLink(400, 100, 200);
  const Body& body = Build(chain);
  // The far end slopes at 30 degrees over the 200 of the X side: 200 · tan 30° = 115.47, which
  // leaves 284.53 on the +X side. The mean length, 400 − 57.74, gives the volume.
  const double shorter = 200 * std::tan(kPi / 6);
  const auto atX = [&](double x) {
    // Keeps only the vertices on the side face at this x. The highest of them is the length of
    // that side.
    return ExtentsOf(body, [x](const Point3d& p) { return std::fabs(p.x - x) < 1e-9; }).max.z;
  };
  EXPECT_NEAR(atX(-100), 400, 1e-9);
  EXPECT_NEAR(atX(100), 400 - shorter, 1e-9);
  EXPECT_NEAR(body.volume(), 200 * 100 * (400 - shorter / 2), 1e-6);
}

// The vertices of the bulge below its chord, which all lie on its arc.
int ArcVertices(const Body& body) {
  // The second value of CentroidOf is the number of vertices that passed the filter. Both end
  // faces are counted, hence the factor 2 where this is compared.
  return CentroidOf(body, [](const Point3d& p) { return p.y < -1e-6; }).second;
}

TEST_F(MvChainBodyTest, TheBulgeIsACircularSegmentBuiltAtFourTimesTheResolution) {
  MvGraphicalChain chain;
  // The first width is the chord. The height is a quarter of √(500² − 300²) = 400, so 100, and the
  // radius is (300² + 100²) / (2 · 100) = 500.
  chain.AddBulgeLink(600, 1000, 50);
  // The count is the lowest vertex plus the whole steps that fit in 36.87 degrees on either side:
  // 36.87 / 11.25 gives 3, so 7 vertices; 36.87 / 1.40625 gives 26, so 53.
  const struct {
    int resolution, arcVerticesPerEnd;
  } cases[] = {
      // h 100, R 500, e 400: the chord's ends at ±36.87 degrees from the lowest point.
      {8, 7},     // 32 facets: 11.25-degree steps
      {100, 53},  // capped at 256 facets: 1.40625-degree steps
      {64, 53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolution);
    ASSERT_TRUE(modeler.SetResolution(c.resolution));
    const Body& body = Build(chain);
    // The finer facets are for the bulge alone: after the build the modeler must still report the
    // resolution that was set.
    EXPECT_EQ(modeler.GetResolution(), c.resolution);
    EXPECT_EQ(ArcVertices(body), 2 * c.arcVerticesPerEnd);
    // The chord y = 0 meets the inscribed polygon (vertices every step from the lowest
    // point) a little inside the circle's ±300, on the edge whose middle direction is m.
    const double step = 2 * kPi / (4 * std::min(c.resolution, 64));
    // At resolution 8, three whole steps fit before the chord's end, so the edge that crosses the
    // chord has its middle at 3.5 · 11.25 = 39.375 degrees.
    const double m = (std::floor(std::acos(0.8) / step) + 0.5) * step;
    // That edge lies 500 · cos(step / 2) from the centre, and the chord 400 from it. Solving the
    // edge's line for the chord gives about 296.96 at resolution 8, not 300.
    const double chordEnd = (500 * std::cos(step / 2) - 400 * std::cos(m)) / std::sin(m);
    ExpectExtents(body, {-chordEnd, -100, 0}, {chordEnd, 0, 50}, 1e-6);
  }
  // Which width is the larger does not matter.
  MvGraphicalChain swapped;
  swapped.AddBulgeLink(600, 200, 50);
  // Half widths 300 and 100 give a height of about 70.7. The modeler is still at resolution 64
  // from the loop, and the wide tolerance covers the small gap between polygon and circle.
  const double h = std::sqrt(300.0 * 300.0 - 100.0 * 100.0) / 4;
  ExpectExtents(Build(swapped), {-300, -h, 0}, {300, 0, 50}, 0.1);
}

TEST_F(MvChainBodyTest, ABulgeOfEqualWidthsIsSkipped) {
  MvGraphicalChain chain;
  // Equal widths make the height √(300² − 300²) / 4 = 0, so there is no segment to extrude.
  chain.AddBulgeLink(600, 600, 50);
  EXPECT_TRUE(Build(chain).isNull());
}

TEST_F(MvChainBodyTest, HalfAndQuarterPipesAreSectorsOnTheMinusXSide) {
  MvGraphicalChain half;
  // The first argument is a radius here, whereas AddPipeLink takes a diameter: 50 reaches x = −50.
  half.AddHalfPipeLink(50, 100);
  ExpectExtents(Build(half), {-50, -50, 0}, {0, 50, 100});
  MvGraphicalChain quarter;
  quarter.AddQuarterPipeLink(50, 100);
  ExpectExtents(Build(quarter), {-50, 0, 0}, {0, 50, 100});
}

TEST_F(MvChainBodyTest, ConesPutTheirDiametersAtOppositeEnds) {
  const auto ring = [](const Body& body, double z) {
    return CentroidOf(body, [z](const Point3d& p) { return std::fabs(p.z - z) < 1e-9; });
  };
  // The largest distance from the centre among the vertices at this z. The polygon's vertices lie
  // on the circle, so this is the exact radius at any facet count.
  const auto radiusAbout = [](const Body& body, double z, const Point3d& centre) {
    double r = 0;
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
      if (std::fabs(v->point().z - z) < 1e-9) r = std::fmax(r, (v->point() - centre).length());
    return r;
  };
  MvGraphicalChain concentric;
  concentric.AddConicPipeLink(200, 100, 300);
  // Copied, because the eccentric cone below is built in the same modeler.
  const Body cone = Build(concentric);
  EXPECT_NEAR(radiusAbout(cone, 0, {0, 0, 0}), 100, 1e-9);
  EXPECT_NEAR(radiusAbout(cone, 300, {0, 0, 300}), 50, 1e-9);

  MvGraphicalChain eccentric;
  // With the same arguments as the concentric cone, the order along Z is reversed: the 100 circle
  // is at z = 0, shifted to x = 50, and the 200 circle is at z = 300 on the axis. Both reach x =
  // 100.
  eccentric.AddEccConicPipeLink(200, 100, 300);
  const Body ecc = Build(eccentric);
  const auto [start, startCount] = ring(ecc, 0);
  const auto [end, endCount] = ring(ecc, 300);
  EXPECT_EQ(startCount, 8);
  EXPECT_EQ(endCount, 8);
  EXPECT_NEAR(start.x, 50, 1e-9);
  EXPECT_NEAR(start.y, 0, 1e-9);
  EXPECT_NEAR(radiusAbout(ecc, 0, {50, 0, 0}), 50, 1e-9);
  EXPECT_NEAR(end.x, 0, 1e-9);
  EXPECT_NEAR(radiusAbout(ecc, 300, {0, 0, 300}), 100, 1e-9);
  // Straight on its +X side.
  EXPECT_NEAR(ExtentsOf(ecc).max.x, 100, 1e-9);
}

TEST_F(MvChainBodyTest, TheTransitionRunsFromItsRectangleToItsCircle) {
  MvGraphicalChain chain;
  // 250 is the length, 300 and 200 are the rectangle's sizes along X and Y. The rectangle is at
  // the start and the circle at the far end.
  chain.AddRectCircTransLink(100, 250, 300, 200);
  const Body& body = Build(chain);
  const body_test::Extents start = ExtentsOf(body, [](const Point3d& p) { return std::fabs(p.z) < 1e-9; });
  EXPECT_NEAR(start.min.x, -150, 1e-9);
  EXPECT_NEAR(start.max.x, 150, 1e-9);
  EXPECT_NEAR(start.min.y, -100, 1e-9);
  EXPECT_NEAR(start.max.y, 100, 1e-9);
  const auto [centre, count] = CentroidOf(body, [](const Point3d& p) { return std::fabs(p.z - 250) < 1e-9; });
  EXPECT_EQ(count, 8);
  EXPECT_NEAR(centre.x, 0, 1e-9);
  EXPECT_NEAR(centre.y, 0, 1e-9);
  EXPECT_NEAR(ExtentsOf(body).max.z, 250, 1e-9);
  EXPECT_TRUE(body.isValid());
}

TEST_F(MvChainBodyTest, ConeAndCylinderLinksBuildInTheChainsFrame) {
  MvGraphicalChain chain;
  // The chain owns the link; the returned pointer is kept only to change its placement below. If
  // the build used that placement, the cylinder would land near x = 1000 and break the extents.
  auto* cylinder = chain.AppendLink(
      std::make_unique<MvCylinderLink>(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 0, 0), 100));
  chain.AppendLink(std::make_unique<MvConeLink>(AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0), 100, 50));
  // Their placement plays no part.
  cylinder->placement = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  const Body& body = Build(chain);
  ExpectExtents(body, {0, -50, -50}, {300, 50, 50});
  EXPECT_NEAR(body.volume(), PrismVolume(8, 50, 200) + body_test::FrustumVolume(8, 50, 25, 100), 1e-6);
}

TEST_F(MvChainBodyTest, SkippedFirstLinksLeaveTheUnionToTheFirstOneBuilt) {
  MvGraphicalChain skipped;
  skipped.AddPipeLink(100, 0);
  skipped.AddBulgeLink(10, 10, 0);
  skipped.AddBoxLink(100, 200, 200);
  skipped.AddPipeLink(100, 300);
  MvGraphicalChain plain;
  plain.AddBoxLink(100, 200, 200);
  plain.AddPipeLink(100, 300);
  // Copied before the other chain is built, since both use the one modeler.
  const Body expected = Build(plain);
  ExpectSameBody(Build(skipped), expected, "skipped first links");
  EXPECT_NEAR(expected.volume(), 100 * 200 * 200 + PrismVolume(8, 50, 300), 1e-6);
}

TEST_F(MvChainBodyTest, ATerminalIsBuiltFromItsChainWithoutTheSizeOffset) {
  ChainTerminal terminal;
  // Offsets that would show if they were applied: the box must stay ±150 wide and the chain 250
  // long.
  modeler.sizeOffset = 20;
  modeler.lengthOffset = 5;
  ASSERT_TRUE(modeler.MakeBodyByClass(&terminal, true, false, false));
  ExpectExtents(modeler.GetBody(), {-150, -150, 0}, {150, 150, 250});
  // The base terminal adds nothing to its chain.
  BodyTestTerminal plain;
  plain.drawsItself = false;
  modeler.MakeCenteredBox(1, 1, 1, AcGeMatrix3d::kIdentity);
  // An empty chain still counts as a body made: the call returns true, and the box from before is
  // gone.
  ASSERT_TRUE(modeler.MakeBodyByClass(&plain, true, false, false));
  EXPECT_TRUE(modeler.GetBody().isNull());
}

TEST_F(MvChainBodyTest, AProductThatIsNoTerminalLeavesTheBodyAsItIs) {
  VCircStraight straight;
  // The sizes are given as Z, Y, X, so 10, 20, 30 spans ±15 in X and ±5 in Z. Three different
  // sizes make any change to the body visible.
  modeler.MakeCenteredBox(10, 20, 30, AcGeMatrix3d::kIdentity);
  modeler.MakeTerminalBody(&straight);
  ExpectExtents(modeler.GetBody(), {-15, -10, -5}, {15, 10, 5});
  modeler.MakeTerminalBody(nullptr);
  ExpectExtents(modeler.GetBody(), {-15, -10, -5}, {15, 10, 5});
}

// The shells of the terminals built from their chains of parts, at the resolutions
// drawings use: their passes take no offsets, so the void would be the body itself and
// the shell empty. Each keeps its plain or insulated body whole in the shell modes.
TEST(MvTerminalShells, AreTheirWholeBodyAtEveryResolution) {
  // This test does not use the fixture, so SetUpTestSuite does not run for it and the classes must
  // be registered here before MvProduct::Create looks them up by name.
  body_test::RegisterClasses();
  const struct {
    const char* className;
    MvObject::DataMap data;
  } cases[] = {
      {"VCircFlowPoint", {{"diameter", 160}, {"length", 120}}},
      {"VRectFlowPoint", {{"width", 400}, {"height", 200}, {"length", 120}}},
      {"VFlatOvalFlowPoint", {{"width", 400}, {"height", 200}, {"length", 120}}},
      {"VEccSuctionHead", {{"length1", 150}, {"length2", 300}, {"diameter1", 200}, {"diameter2", 400}}},
      {"VGrillRect",
       {{"height", 250}, {"width", 450}, {"length1", 150}, {"length2", 20}, {"minor", 200}, {"major", 400}}},
      {"VRectDiffusorCirc",
       {{"length1", 500}, {"length2", 600}, {"width1", 350}, {"width2", 400}, {"diameter", 200},
        {"height1", 60}, {"height2", 40}, {"height3", 15}}},
      {"VRefuseExtractor",
       {{"height1", 100}, {"height2", 150}, {"height3", 400}, {"length", 600}, {"length2", 200}, {"width", 500},
        {"diameter", 160}}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvProduct> product(MvProduct::Create(c.className));
    ASSERT_NE(product, nullptr) << c.className;
    product->SetData(c.data);
    product->insulation = std::make_unique<MvInsulation>();
    product->insulation->AddSingleLayerSegment(25, true, true);
    for (int facets : {4, 12, 24}) {
      // A new modeler for each resolution, so no offset or body carries over from the run before.
      MvAcisModeler modeler;
      ASSERT_TRUE(modeler.SetResolution(facets));
      body_test::ExpectEachShell(modeler, product.get(), std::string(c.className) + " at " + std::to_string(facets),
                                 [](const Body& solid, const Body& shell) {
                                   // The tolerance is relative because the volumes differ widely
                                   // between products: a 400 × 200 × 120 box of 9.6 million allows
                                   // about 0.01.
                                   EXPECT_NEAR(shell.volume(), solid.volume(), 1e-9 * solid.volume());
                                 });
    }
  }
}

}  // namespace
