// The dispatch rows of the rectangular classes, built from the real products.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "body/MvRectBodyBranches.h"
#include "settings/MvRegUnits.h"
#include "joint/MvInsulation.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectCircTap.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectDovetailX.h"
#include "products/rectangular/VRectSharpDovetail.h"
#include "products/rectangular/VRectSharpRadiusTee.h"
#include "products/rectangular/VRectRadiusBranch.h"
#include "products/rectangular/VRectXTee.h"
#include "products/rectangular/VRectYBranch.h"
#include "products/rectangular/VRectCircRoofTrans.h"
#include "products/rectangular/VRectEndCap.h"
#include "products/rectangular/VRectLouvreDamper.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "products/terminal/VCircSimpleTerminal.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;
using body_test::BuiltBy;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;

// The tests draw real rectangular products, and one simple terminal, through the modeler's class
// dispatch and check the body each one yields. Pass stores the two offsets in the modeler and runs
// the dispatch, which leaves its result in modeler.body. That body is then measured by extents or
// volume, or compared with one built directly by the matching Make operation. A further pass
// replaces the body, so measurements to be compared later have to be taken before it.
constexpr int kFacets = 16;
constexpr double kPi = std::numbers::pi;

class MvRectBodyRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  // The resolution is set for each test and not once per suite, because the fixture, and the
  // modeler in it, is new for every test.
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  bool Pass(MvProduct& product, double size, double length = 0, bool insulationPass = false, bool liningPass = false) {
    // The offsets are not arguments of MakeBodyByClass, so they have to be in the modeler before
    // the call. Both are written each time, and nothing carries over from an earlier pass.
    modeler.sizeOffset = size;
    modeler.lengthOffset = length;
    return modeler.MakeBodyByClass(&product, false, insulationPass, liningPass);
  }

  // The insulation is created on the first call only, so repeated calls add segments to the same
  // product. The layer is an internal one, and equal start and end values make the segment cover
  // the whole length, as the straight duct below shows.
  static MvInsulationSegment& AddSegment(MvProduct& product, double start, double end, double internal) {
    if (!product.insulation) product.insulation = std::make_unique<MvInsulation>();
    MvInsulationSegment& segment = product.insulation->segments.emplace_back();
    segment.AddLayer(internal, false, "");
    segment.start = start;
    segment.end = end;
    return segment;
  }

  MvAcisModeler modeler;
};

// The lookup goes by the product's class: a class with a row of its own must get that one, and a
// class without gets its nearest ancestor's. The null checks are assertions because the next lines
// dereference the result.
TEST_F(MvRectBodyRowsTest, SubclassesTakeTheRowOfTheirOwnOrOfTheirNearestAncestor) {
  const VRectSharpBend sharp;
  const VRectLouvreDamper louvre;
  const VRectCircRoofTrans roof;
  ASSERT_NE(MvBodyDispatch::Find(sharp), nullptr);
  EXPECT_EQ(MvBodyDispatch::Find(sharp)->branch, &MvRectBodyBranches::SharpBend);
  EXPECT_NE(MvBodyDispatch::Find(sharp)->branch, &MvRectBodyBranches::Bend);
  ASSERT_NE(MvBodyDispatch::Find(louvre), nullptr);
  EXPECT_EQ(MvBodyDispatch::Find(louvre)->branch, &MvRectBodyBranches::Box) << "the damper row";
  ASSERT_NE(MvBodyDispatch::Find(roof), nullptr);
  EXPECT_EQ(MvBodyDispatch::Find(roof)->branch, &MvRectBodyBranches::CircTrans);
}

TEST_F(MvRectBodyRowsTest, StraightLiningFollowsTheInsulationSegments) {
  VRectStraight straight(100, 200, 1000);
  AddSegment(straight, 0, 400, 10);
  AddSegment(straight, 400, 1000, 20);
  ASSERT_TRUE(Pass(straight, -5, 0, false, true));
  // The lining comes off both sides: 10 leaves 80 × 180 of the 100 × 200 section and 20 leaves 60
  // × 160. The size offset of −5 plays no part, as it would have given 95 × 195.
  EXPECT_NEAR(modeler.body.volume(), 400 * 80 * 180 + 600 * 60 * 160, 1e-3);
  ExpectExtents(modeler.body, Point3d(-500, -90, -40), Point3d(500, 90, 40));
  // Segments are measured from the start face at x = −500, so the change at 400 lies at x = −100.
  // The extra 1 leaves out the vertices on that step, where the wider first part also ends.
  const auto second = ExtentsOf(modeler.body, [](const Point3d& p) { return p.x > -100 + 1; });
  EXPECT_NEAR(second.max.y, 80, 1e-9);

  VRectStraight whole(100, 200, 1000);
  // Start and end are both 300, which here means no limits: the lining of 10 runs along all 1000
  // and not along a length of zero.
  AddSegment(whole, 300, 300, 10);
  ASSERT_TRUE(Pass(whole, -5, 0, false, true));
  ExpectExtents(modeler.body, Point3d(-500, -90, -40), Point3d(500, 90, 40));
  EXPECT_NEAR(modeler.body.volume(), 1000 * 80 * 180, 1e-3);

  // Without insulation, or in the plain pass, the grown box.
  ASSERT_TRUE(Pass(whole, 4));
  // The segment's lining is ignored in this pass, and a size offset of 4 adds 2 on each side: 104
  // × 204.
  ExpectExtents(modeler.body, Point3d(-500, -102, -52), Point3d(500, 102, 52));
}

TEST_F(MvRectBodyRowsTest, EndCapIsClosedAtItsEnd) {
  VRectEndCap cap(100, 200, 60);
  ASSERT_TRUE(Pass(cap, 0));
  ExpectExtents(modeler.body, Point3d(-60, -100, -50), Point3d(0, 100, 50));
  ASSERT_TRUE(Pass(cap, -2, 5));
  // The length offset moves only the face at x = 0, to −5, while x = −60 stays. A void drawn this
  // way and cut from the cap leaves 5 of material at x = 0, which is what closes it.
  ExpectExtents(modeler.body, Point3d(-60, -99, -49), Point3d(-5, 99, 49));
}

TEST_F(MvRectBodyRowsTest, BendGrowthLiesEvenlyOnBothSidesOfItsStartFace) {
  VRectBend bend(100, 200, 200, 300, 50, kPi / 2, 100, 40);
  std::vector<double> p;
  bend.GetParams(p);
  // The size is asserted first because the values are read by position below.
  ASSERT_EQ(p.size(), 8u);
  for (double g : {0.0, 10.0}) {
    ASSERT_TRUE(Pass(bend, g));
    Body expected = BuiltBy(kFacets, g, [&](MvAcisModeler& m) {
      // Only the first three values grow. The others go in unchanged, and p[6] is not passed to
      // the operation at all.
      m.MakeRectBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5], p[7]);
    });
    // The operation puts all the growth on one side of the start face, so a shift of half the
    // growth, −5 for g = 10, spreads it evenly.
    expected.translate(Vector3d(-g / 2, 0, 0));
    ExpectSameBody(modeler.body, expected, "bend");
  }
}

TEST_F(MvRectBodyRowsTest, TeeTakesItsOffsetByNameAndKeepsItsLegs) {
  VRectTee tee(300, 200, 250, 100, 150, 500, 80);
  std::vector<double> p;
  tee.GetParams(p);
  ASSERT_EQ(p.size(), 8u);
  const Body plain =
      BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectTee(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]); });
  ASSERT_TRUE(Pass(tee, 0));
  ExpectSameBody(modeler.body, plain, "tee without e");
  // An outlet offset that the tee does not publish (outside the offset-outlet model of
  // its countries) reads 0: the plain tee.
  tee.outletOffset = 40;
  ASSERT_EQ(tee.GetData("e"), 0);
  ASSERT_TRUE(Pass(tee, 0));
  ExpectSameBody(modeler.body, plain, "tee with an unpublished e");
  // An inlet leg of g/2 would vanish in the pass: it is drawn 0.001 long.
  VRectTee shortInlet(300, 200, 250, 100, 5, 500, 80);
  ASSERT_TRUE(Pass(shortInlet, 10));
  // The inlet leg is 5 and half the growth is 5, which leaves nothing, hence the 0.001. The rest
  // of the distance is half of the grown 200, so the body begins at x = −105.001.
  EXPECT_NEAR(ExtentsOf(modeler.body).min.x, -(200 + 10) / 2.0 - 0.001, 1e-9);
}

// The sizes are constants of the row: neither the product nor its insulation, which only the
// second terminal has, changes the body.
TEST_F(MvRectBodyRowsTest, SimpleTerminalIsTheSameForEveryProduct) {
  VCircSimpleTerminal first, second;
  AddSegment(second, 0, 0, 30);
  const Body fixed = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeSimpleTerminalBody(100, 50, 300, 200, 400); });
  ASSERT_TRUE(Pass(first, 0));
  ExpectSameBody(modeler.body, fixed, "first terminal");
  ASSERT_TRUE(Pass(second, 0));
  ExpectSameBody(modeler.body, fixed, "second terminal");
}

TEST_F(MvRectBodyRowsTest, TapKeepsItsLengthUprightAndGrowsWhereItLeans) {
  // An upright tap gains no length. At 60° the added length is half the grown diameter, 52, times
  // cos 30° / sin 60°, which is 1, so the tap becomes 80 + 52 = 132 long.
  for (auto [angle, growth] : {std::pair{kPi / 2, 0.0}, {kPi / 3, (100 + 4) / 2.0 * std::cos(kPi / 6) / std::sin(kPi / 3)}}) {
    VRectCircTap tap(100, 80, VRectCircTap::Male, 0, angle);
    std::vector<double> p;
    tap.GetParams(p);
    ASSERT_TRUE(Pass(tap, 4));
    const double length = 80 + growth;
    ExpectSameBody(modeler.body, BuiltBy(kFacets, 4, [&](MvAcisModeler& m) {
                     // The diameter grows by the full offset to 104. The shift is half the length,
                     // 40 upright and 66 leaning, so it has to follow the length.
                     m.MakeCutCylinder(104, length, AcGeMatrix3d::translation(AcGeVector3d(length / 2, 0, 0)), 0, angle);
                   }),
                   "tap");
  }
}

TEST_F(MvRectBodyRowsTest, FireDamperCarriesItsActuatorOnItsCasing) {
  auto damper = body_test::Undrawn<BodyTestFireDamper>({400, 300, 150});
  ASSERT_TRUE(Pass(*damper, 10));
  const double K = MvRegUnits::MeasureValue(100);
  // The casing widened by K and grown; the actuator 37.5 deep (a quarter of the short
  // length), a/2 across along Y, ungrown, on the +Y face.
  const auto actuator = ExtentsOf(modeler.body, [&](const Point3d& p) { return p.y > (300 + 10 + K) / 2 + 1e-6; });
  EXPECT_NEAR(actuator.max.x - actuator.min.x, 37.5, 1e-9);
  // The actuator's middle lies a quarter of the length, 37.5, in from the +X end at 75, so it
  // reaches from 18.75 to 56.25.
  EXPECT_NEAR(actuator.min.x, 75 - 37.5 - 37.5 / 2, 1e-9);
  EXPECT_NEAR(actuator.max.y, 150 + K / 2 + 100, 1e-9);
  // The actuator stands 100 out from the ungrown face, but the casing has grown by 5 on that side
  // and covers its foot. Only 95 of it adds to the volume.
  EXPECT_NEAR(modeler.body.volume(), 150 * (310 + K) * (410 + K) + 37.5 * 200 * (100 - 5), 1e-3);
}

TEST_F(MvRectBodyRowsTest, BranchLiesOnItsSideAndTheRadiusBranchIsCurved) {
  VRectBranch branch(200, 100, 300, 400);
  ASSERT_TRUE(Pass(branch, 6));
  // Inlet b wide at −l/2, outlet d wide at +l/2, both +Y edges at (d + g)/2.
  ExpectExtents(modeler.body, Point3d(-200, 103 - 306, -53), Point3d(200, 103, 53), 1e-9);
  const auto outlet = ExtentsOf(modeler.body, [](const Point3d& p) { return p.x > 199; });
  // The outlet is 206 wide and centred, while the inlet is 306 wide from the same edge at 103, so
  // the whole difference lies on the −Y side.
  EXPECT_NEAR(outlet.min.y, -103, 1e-9);
  // The volume is kept here because the next pass overwrites modeler.body.
  const double straight = modeler.body.volume();

  // The same sizes as a radius branch: its −Y side is cut along the curve.
  VRectRadiusBranch radius;
  radius.dimension.Set(200, 100);
  radius.openingWidth = 300;
  radius.length = 400;
  ASSERT_TRUE(Pass(radius, 6));
  EXPECT_TRUE(modeler.body.isValid());
  // The extents of both branches agree, so only the volume tells the curved side from the straight
  // one.
  EXPECT_LT(modeler.body.volume(), straight - 1);
  ExpectExtents(modeler.body, Point3d(-200, 103 - 306, -53), Point3d(200, 103, 53), 1e-9);
}

TEST_F(MvRectBodyRowsTest, YBranchDoubleAndCrossTeeReadTheirNamedValues) {
  VRectYBranch y;
  y.dimension.Set(100, 400);
  y.outletWidth1 = 200;
  y.outletGap = 50;
  y.outletWidth2 = 150;
  y.length = 500;
  ASSERT_TRUE(Pass(y, 0));
  ExpectExtents(modeler.body, Point3d(0, -200, -50), Point3d(500, 200, 50));
  const auto outlets = ExtentsOf(modeler.body, [](const Point3d& p) { return p.x > 499; });
  EXPECT_NEAR(outlets.max.y, 200, 1e-9);
  // The outlets are laid from the +Y edge downwards: 200 to 0, then the gap to −50, then the
  // second outlet to −200. Together they fill the inlet's 400.
  EXPECT_NEAR(outlets.min.y, 200 - 200 - 50 - 150, 1e-9);

  VRectDouble twin;
  twin.dimension.Set(100, 200);
  twin.offset = 50;
  twin.length = 600;
  ASSERT_TRUE(Pass(twin, 0));
  // The total in X is the width of 200 plus the offset of 50.
  ExpectExtents(modeler.body, Point3d(-150, -300, -50), Point3d(100, 300, 50));

  VRectXTee cross;
  cross.section.Set(100, 200);
  cross.runWidth = 150;
  cross.secondBranchWidth = 180;
  cross.length = 700;
  cross.branchLength = 200;
  cross.runLength = 120;
  for (double g : {0.0, 10.0}) {
    ASSERT_TRUE(Pass(cross, g));
    // The cross branch keeps its span whatever the growth.
    const auto branch = ExtentsOf(modeler.body, [&](const Point3d& p) { return std::fabs(p.y) < (150 + g) / 2 + 1e-6; });
    // The reach of 220 is half the section width, 100, plus the run length of 120, and neither
    // takes in the growth.
    EXPECT_NEAR(branch.min.x, -220, 1e-9) << g;
    EXPECT_NEAR(branch.max.x, 220, 1e-9) << g;
    const auto all = ExtentsOf(modeler.body);
    EXPECT_NEAR(all.min.y, -200 - 75, 1e-9) << g;
    // Y is measured from the middle of the cross branch. Without growth the body goes from −275 to
    // 425, which is the length of 700. With g = 10 the lower end stays and the upper one comes to
    // 420.
    EXPECT_NEAR(all.max.y, (150 + g) / 2 + 700 - (150 + g) - 200, 1e-9) << g;
  }
}

// Sets the named values of a curved branch: a × b at the inlet, branch h, straight m,
// radius r.
template <class Product>
void SetCurved(Product& product, double a, double b, double h, double m, double r) {
  // The members are found by name, so the template fits any product that has these four. The
  // outlet width and the length are not among them, and tests that need those set them separately.
  product.section.Set(a, b);
  product.branchWidth = h;
  product.inletLength = m;
  product.radius = r;
}

TEST_F(MvRectBodyRowsTest, DovetailsTurnTwoBendsApart) {
  // Bends of centreline radius h/2 + r = 200 whose start faces lie at y = −(h/2 + r + m),
  // 500 wide (1.5h + b − 2h), from x = −b/2; their end faces at x = ∓(b/2 + 100).
  VRectDovetail dovetail;
  SetCurved(dovetail, 100, 600, 200, 50, 100);
  VRectSharpDovetail sharp;
  // With radius 0 the straight part is 150 in place of 50, so h/2 + r + m is 250 for both products
  // and one expected start face serves the two.
  SetCurved(sharp, 100, 600, 200, 150, 0);
  for (MvProduct* product : std::vector<MvProduct*>{&dovetail, &sharp}) {
    ASSERT_TRUE(Pass(*product, 0)) << product->GetClassName();
    EXPECT_TRUE(modeler.body.isValid()) << product->GetClassName();
    const auto e = ExtentsOf(modeler.body);
    EXPECT_NEAR(e.min.y, -250, 1e-9) << product->GetClassName();
    EXPECT_NEAR(e.min.x, -e.max.x, 1e-9) << product->GetClassName();
    EXPECT_NEAR(e.max.z, 50, 1e-9);
  }
  // The loop ended with the sharp dovetail, so the first one is drawn again before it is measured.
  ASSERT_TRUE(Pass(dovetail, 0));
  const auto e = ExtentsOf(modeler.body);
  EXPECT_NEAR(e.min.x, -400, 0.01);
  EXPECT_NEAR(e.max.y, 100, 0.01);

  VRectDovetailX cross;
  SetCurved(cross, 100, 600, 200, 50, 100);
  cross.outletWidth = 400;
  cross.length = 900;
  ASSERT_TRUE(Pass(cross, 0));
  EXPECT_TRUE(modeler.body.isValid());
  const auto run = ExtentsOf(modeler.body, [](const Point3d& p) { return p.y > 649; });
  EXPECT_NEAR(run.min.x, -200, 1e-9);
  EXPECT_NEAR(run.max.x, 200, 1e-9);
  // The inlet face is at y = −250, and the length of 900 puts the outlet face at 650.
  EXPECT_NEAR(run.max.y, 650, 1e-9);

  // An inlet of exactly twice the branch width, where the bends' overlap meets the run's
  // inlet face, at the resolutions the modeler is most particular about.
  cross.SetData(MvObject::DataMap{{"a", 300}, {"b", 500}, {"d", 400}, {"h", 250}, {"l", 900}, {"m", 150}, {"r", 120}});
  for (int facets : {8, 16}) {
    ASSERT_TRUE(modeler.SetResolution(facets));
    // Here the inlet of 500 is twice the branch width of 250. Only the success of the pass and the
    // validity of the body are checked, with no sizes.
    ASSERT_TRUE(Pass(cross, 0)) << facets;
    EXPECT_TRUE(modeler.body.isValid()) << facets;
  }
}

TEST_F(MvRectBodyRowsTest, RadiusTeeTurnsItsBendTowardsPlusX) {
  VRectRadiusTee tee;
  SetCurved(tee, 100, 400, 200, 50, 100);
  tee.outletWidth = 300;
  tee.length = 800;
  ASSERT_TRUE(Pass(tee, 0));
  EXPECT_TRUE(modeler.body.isValid());
  const auto e = ExtentsOf(modeler.body);
  EXPECT_NEAR(e.min.x, -200, 1e-9);
  // The bend goes 100 beyond the inlet's edge at 200, while the −X side stays straight at −200.
  EXPECT_NEAR(e.max.x, 300, 0.01);
  EXPECT_NEAR(e.min.y, -250, 1e-9);
  // The run starts at −(100 + 100 + 50) = −250 and is 800 long.
  EXPECT_NEAR(e.max.y, 550, 1e-9);

  VRectSharpRadiusTee sharp;
  SetCurved(sharp, 100, 400, 200, 150, 0);
  sharp.outletWidth = 300;
  sharp.length = 800;
  ASSERT_TRUE(Pass(sharp, 0));
  EXPECT_TRUE(modeler.body.isValid());
  // A straight part of 150 makes up for the radius of 0: 100 + 0 + 150 is 250 again.
  EXPECT_NEAR(ExtentsOf(modeler.body).min.y, -250, 1e-9);
}

}  // namespace
