// The body builders for the suite's other modules: the flexible duct from its control
// points, the helical seam, branched cylinders, the wavy cut and the soft-joint stubs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircStraight.h"
#include "util/MvGe.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;
using body_test::ExpectExtents;
using body_test::ExtentsOf;
using body_test::PrismVolume;

constexpr double kPi = std::numbers::pi;

// Walks the body's whole vertex list and accepts the first vertex strictly closer than tol, so a
// body without vertices gives false. Computed corners rarely match to the last bit, hence a
// distance and not an equality.
bool HasVertex(const Body& body, const Point3d& at, double tol = 1e-6) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if ((v->point() - at).length() < tol) return true;
  return false;
}

// Each test runs with MvGe::distanceTolerance at 1 and hands the old value back in TearDown, which
// gtest also calls after a failed assertion. The tolerance is global state: left at 1, it would
// leak into the tests that follow. The seam tests work their expected numbers out from this 1.
class MvFurtherBodyBuildersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override {
    savedTolerance = MvGe::distanceTolerance;
    MvGe::distanceTolerance = 1;
  }
  void TearDown() override { MvGe::distanceTolerance = savedTolerance; }

  MvAcisModeler modeler;
  double savedTolerance = 0;
};

TEST_F(MvFurtherBodyBuildersTest, TheFlexBodyFromControlPointsSweepsAlongTheDuctsSampling) {
  const std::array<AcGePoint3d, 4> controls = {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 300),
                                               AcGePoint3d(500, 0, 300), AcGePoint3d(500, 0, 600)};
  modeler.MakeFlexBodyFromControlPoints(100, controls, 9);
  // One ring of vertices per sampled point: 9 points times the facets of a circle. Both modelers
  // stay at their default resolution, otherwise the comparison below could not hold.
  EXPECT_EQ(modeler.GetBody().vertexCount(), 9 * modeler.GetResolution());
  MvAcisModeler expected;
  expected.SweepCircleAlongPoints(100, VCircFlex::GetCurvePoints(9, controls));
  body_test::ExpectSameBody(modeler.GetBody(), expected.GetBody(), "the flexible duct's points");
}

// A straight duct of the diameter and length along X, centred on the origin.
std::unique_ptr<VCircStraight> Duct(double diameter, double length) {
  auto duct = std::make_unique<VCircStraight>();
  duct->SetData({{"diameter", diameter}, {"length", length}});
  return duct;
}

TEST_F(MvFurtherBodyBuildersTest, TheHelicalSeamStepsRoundTheDuct) {
  std::unique_ptr<VCircStraight> duct = Duct(200, 1000);
  ASSERT_DOUBLE_EQ(duct->GetLength(), 1000);
  // The box stands far from the duct, so a bead added to it would show in both the vertex count
  // and the volume. With 3 as the last argument the target must come back unchanged, while 4 below
  // does give a seam.
  Body target = Body::box(Point3d(5000, 0, 0), Vector3d(1, 1, 1));
  const Body before = target;
  AddHelicalSeam(target, *duct, 3);
  EXPECT_EQ(target.vertexCount(), before.vertexCount());
  EXPECT_NEAR(target.volume(), before.volume(), 1e-12);

  Body seam;
  AddHelicalSeam(seam, *duct, 4);
  ASSERT_FALSE(seam.isNull());
  // The first profile's first corner, and where it lies one step on: 201·sin(π/4)/cos(π/16)
  // along (0, 0, 1) turned by π/16 about +Y and by −π/4 about +X.
  const double step = 201 * std::sin(kPi / 4) / std::cos(kPi / 16);
  // The 100.5 is half of 201, the diameter of 200 plus the fixture's tolerance of 1; x = -500 is
  // the start of the centred duct.
  const Point3d first(-500, -100.5, 0);
  // A unit vector, about (0.195, 0.694, 0.694), so the step length alone scales it. With a step of
  // about 144.9 the bead advances some 28.3 along the duct each time.
  const Vector3d v(std::sin(kPi / 16), std::cos(kPi / 16) * std::sin(kPi / 4), std::cos(kPi / 16) * std::cos(kPi / 4));
  EXPECT_TRUE(HasVertex(seam, first));
  EXPECT_TRUE(HasVertex(seam, first + v * step));
  // The bead keeps to the duct's length, within the last step.
  EXPECT_GE(ExtentsOf(seam).min.x, -500 - 1e-9);
  EXPECT_LE(ExtentsOf(seam).max.x, 500 + 2 + step);
}

TEST_F(MvFurtherBodyBuildersTest, AShortDuctOrOneWithoutStepsGetsNoSeam) {
  Body seam;
  // The same seam body serves both calls, so this one has to leave it null for the second check to
  // mean anything.
  AddHelicalSeam(seam, *Duct(200, 99), 8);
  EXPECT_TRUE(seam.isNull());
  // A diameter of minus one tolerance gives steps of no length, which never reach the
  // duct's end.
  std::unique_ptr<VCircStraight> flat = Duct(200, 1000);
  // Set directly on the finished duct, whose length stays 1000. The step grows with diameter plus
  // tolerance, here -1 + 1 = 0, so a loop waiting to reach the end would not finish.
  flat->diameter.Set(-1);
  AddHelicalSeam(seam, *flat, 8);
  EXPECT_TRUE(seam.isNull());
}

TEST_F(MvFurtherBodyBuildersTest, ABranchAtTheMiddleStandsUpright) {
  modeler.MakeBranchedCylinder(200, 100, 1000, 400, 500, kPi / 2);
  const Body& body = modeler.GetBody();
  EXPECT_TRUE(body.isValid());
  // Only vertices above the main radius of 100 count, which leaves the main cylinder out of the
  // branch's extents. The position 500 is measured from the start at x = -500, so the branch axis
  // stands at x = 0.
  const body_test::Extents branch = ExtentsOf(body, [](const Point3d& p) { return p.y > 100 + 1e-6; });
  EXPECT_NEAR(branch.min.x, -50, 1e-9);
  EXPECT_NEAR(branch.max.x, 50, 1e-9);
  EXPECT_NEAR(branch.max.y, 400, 1e-9);
  ExpectExtents(body, {-500, -100, -100}, {500, 400, 100});
}

TEST_F(MvFurtherBodyBuildersTest, ABranchAtTheStartIsCutBehindItWithinOneMainDiameter) {
  modeler.MakeBranchedCylinder(200, 100, 1000, 400, 0, kPi / 2);
  const Body& body = modeler.GetBody();
  EXPECT_TRUE(body.isValid());
  // The branch axis stands at x = -500, so half of its section, down to x = -550, overhangs the
  // start. Below the main radius nothing may remain of that overhang; vertices at y = 100 itself
  // are left out, since the cut ends there.
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    if (v->point().y < 100 - 1e-9) {
      EXPECT_GE(v->point().x, -500 - 1e-9) << v->point().y;
    }
  }
  // Beyond the main diameter the branch keeps its whole section.
  EXPECT_NEAR(ExtentsOf(body).min.x, -550, 1e-9);
}

TEST_F(MvFurtherBodyBuildersTest, TheDoubleBranchMirrorsItsSecondBranch) {
  modeler.MakeDoubleBranchedCylinder(200, 100, 60, 1000, 400, 500, kPi / 3);
  const Body& body = modeler.GetBody();
  EXPECT_TRUE(body.isValid());
  // Height of the branch axis at its end: 400·sin 60° ≈ 346.4. The end face is tilted and its rim
  // rises past that point, so the checks below ask for more than reach and not for equality.
  const double reach = 400 * std::sin(kPi / 3);
  const body_test::Extents first = ExtentsOf(body, [](const Point3d& p) { return p.y > 100 + 1e-6; });
  const body_test::Extents second = ExtentsOf(body, [](const Point3d& p) { return p.y < -100 - 1e-6; });
  EXPECT_NEAR(first.max.z, 50, 1e-9);
  EXPECT_NEAR(second.max.z, 30, 1e-9);
  EXPECT_GT(first.max.y, reach);
  EXPECT_LT(second.min.y, -reach);
}

TEST_F(MvFurtherBodyBuildersTest, AWavyCutNeedsThreeWavePoints) {
  const Body base = Body::box(Point3d(100, 100, 100), Vector3d(10, 10, 10));
  // 2.9 is the telling case: a fractional count is not rounded up to the three that are needed.
  for (const double count : {2.0, 2.9, 0.0, -5.0}) {
    Body target = base;
    MakeWavyCutCylinder(target, 100, 400, count, 40);
    EXPECT_EQ(target.vertexCount(), base.vertexCount()) << count;
  }
  Body target = base;
  MakeWavyCutCylinder(target, 100, 400, 8.7, 40);
  EXPECT_TRUE(target.isValid());
  // The stub ends at x = −200 and the wave cuts it no deeper than half the wave depth.
  const body_test::Extents stub = ExtentsOf(target, [](const Point3d& p) { return p.x < 0; });
  EXPECT_NEAR(stub.max.x, -200, 1e-9);
  EXPECT_GE(stub.min.x, -220 - 1e-9);
  EXPECT_LT(target.volume() - base.volume(), PrismVolume(8, 50, 20));
  EXPECT_GT(target.volume(), base.volume());
}

TEST_F(MvFurtherBodyBuildersTest, SoftJointStubsReachBothWaysAlongTheJointAxis) {
  VCircStraight straight;
  // Starts as a box so that a null result proves the call empties the output body, even when no
  // joint yields a stub.
  Body out = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  EXPECT_TRUE(modeler.MakeSoftJointStubs(out, straight, 50, 10).isNull()) << "only hard joints";

  auto* oval = new MvFlatOvalJoint();
  oval->hard = false;
  straight.joints.Insert(oval);
  out = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  EXPECT_TRUE(modeler.MakeSoftJointStubs(out, straight, 50, 10).isNull()) << "a flat-oval joint";

  auto* circ = new MvCircJoint();
  circ->hard = false;
  circ->dimension.Set(100);
  // The joint's axis is +Y here and -X for the rectangular one below. A stub runs 50 forward along
  // that axis and 10 back, which gives y from -10 to 50 here and x from -350 to -290 there.
  circ->situation = MvSituation(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  straight.joints.Insert(circ);
  auto* rect = new MvRectJoint();
  rect->hard = false;
  rect->dimension.Set(MvRectDim(40, 80));
  rect->situation = MvSituation(AcGePoint3d(-300, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  straight.joints.Insert(rect);
  // Joint situations are relative to the product, so lifting it by 1000 raises the stubs in the
  // output: the circular one reaches 1000 + 50, the rectangular one 1000 + 20. The flat-oval joint
  // is still in the list and adds nothing.
  straight.situation = MvSituation(AcGePoint3d(0, 0, 1000), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  Body& stubs = modeler.MakeSoftJointStubs(out, straight, 50, 10);
  EXPECT_EQ(&stubs, &out);
  // The circular stub lies at positive x and the rectangular one at negative x, so the sign of x
  // tells them apart in the shared output body.
  const body_test::Extents c = ExtentsOf(out, [](const Point3d& p) { return p.x > 0; });
  EXPECT_NEAR(c.min.y, -10, 1e-9);
  EXPECT_NEAR(c.max.y, 50, 1e-9);
  EXPECT_NEAR(c.max.z, 1050, 1e-9);
  const body_test::Extents r = ExtentsOf(out, [](const Point3d& p) { return p.x < 0; });
  EXPECT_NEAR(r.min.x, -350, 1e-9);
  EXPECT_NEAR(r.max.x, -290, 1e-9);
  EXPECT_NEAR(r.max.y, 40, 1e-9);
  EXPECT_NEAR(r.max.z, 1020, 1e-9);
  // The context keeps the last stub, in the product's frame.
  EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.z, 20, 1e-9);
}

}  // namespace
