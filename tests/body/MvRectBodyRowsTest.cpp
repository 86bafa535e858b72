// The dispatch rows of the rectangular classes, built from the real products.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "BodyTestSupport.h"
#include "body/MvAcisModeler.h"
#include "body/MvBodyDispatch.h"
#include "body/MvRectBodyBranches.h"
#include "joint/MvInsulation.h"
#include "products/rectangular/VRectBend.h"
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

constexpr int kFacets = 16;
constexpr double kPi = std::numbers::pi;

class MvRectBodyRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  bool Pass(MvProduct& product, double size, double length = 0, bool insulationPass = false, bool liningPass = false) {
    modeler.sizeOffset = size;
    modeler.lengthOffset = length;
    return modeler.MakeBodyByClass(&product, false, insulationPass, liningPass);
  }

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
  EXPECT_NEAR(modeler.body.volume(), 400 * 80 * 180 + 600 * 60 * 160, 1e-3);
  ExpectExtents(modeler.body, Point3d(-500, -90, -40), Point3d(500, 90, 40));
  const auto second = ExtentsOf(modeler.body, [](const Point3d& p) { return p.x > -100 + 1; });
  EXPECT_NEAR(second.max.y, 80, 1e-9);

  VRectStraight whole(100, 200, 1000);
  AddSegment(whole, 300, 300, 10);
  ASSERT_TRUE(Pass(whole, -5, 0, false, true));
  ExpectExtents(modeler.body, Point3d(-500, -90, -40), Point3d(500, 90, 40));
  EXPECT_NEAR(modeler.body.volume(), 1000 * 80 * 180, 1e-3);

  // Without insulation, or in the plain pass, the grown box.
  ASSERT_TRUE(Pass(whole, 4));
  ExpectExtents(modeler.body, Point3d(-500, -102, -52), Point3d(500, 102, 52));
}

TEST_F(MvRectBodyRowsTest, EndCapIsClosedAtItsEnd) {
  VRectEndCap cap(100, 200, 60);
  ASSERT_TRUE(Pass(cap, 0));
  ExpectExtents(modeler.body, Point3d(-60, -100, -50), Point3d(0, 100, 50));
  ASSERT_TRUE(Pass(cap, -2, 5));
  ExpectExtents(modeler.body, Point3d(-60, -99, -49), Point3d(-5, 99, 49));
}

TEST_F(MvRectBodyRowsTest, BendGrowthLiesEvenlyOnBothSidesOfItsStartFace) {
  VRectBend bend(100, 200, 200, 300, 50, kPi / 2, 100, 40);
  std::vector<double> p;
  bend.GetParams(p);
  ASSERT_EQ(p.size(), 8u);
  for (double g : {0.0, 10.0}) {
    ASSERT_TRUE(Pass(bend, g));
    Body expected = BuiltBy(kFacets, g, [&](MvAcisModeler& m) {
      m.MakeRectBend(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5], p[7]);
    });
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
  EXPECT_NEAR(ExtentsOf(modeler.body).min.x, -(200 + 10) / 2.0 - 0.001, 1e-9);
}

TEST_F(MvRectBodyRowsTest, SimpleTerminalIsTheSameForEveryProduct) {
  VCircSimpleTerminal first, second;
  AddSegment(second, 0, 0, 30);
  const Body fixed = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeSimpleTerminalBody(100, 50, 300, 200, 400); });
  ASSERT_TRUE(Pass(first, 0));
  ExpectSameBody(modeler.body, fixed, "first terminal");
  ASSERT_TRUE(Pass(second, 0));
  ExpectSameBody(modeler.body, fixed, "second terminal");
}

}  // namespace
