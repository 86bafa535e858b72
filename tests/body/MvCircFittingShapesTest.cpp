// The circular fitting shapes: where each one lies, where its ends are, and the
// faceted volumes where they have a closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "settings/MvRegUnits.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;
using body_test::CentroidOf;
using body_test::ElbowVolume;
using body_test::ExpectExtents;
using body_test::ExtentsOf;
using body_test::PolygonArea;
using body_test::PrismVolume;

constexpr double kPi = std::numbers::pi;
constexpr int kFacets = 16;

void ExpectPoint(const Point3d& p, const Point3d& expected, double tol = 1e-7) {
  EXPECT_NEAR(p.x, expected.x, tol);
  EXPECT_NEAR(p.y, expected.y, tol);
  EXPECT_NEAR(p.z, expected.z, tol);
}

// The ring of `facets` vertices at the radius from the centre (in the plane through it
// with the normal, when one is given): all there, centred.
void ExpectRing(const Body& body, const Point3d& centre, double radius, Vector3d normal = Vector3d::kNull,
                int facets = kFacets) {
  const auto [mean, count] = CentroidOf(body, [&](const Point3d& p) {
    return std::fabs(p.distanceTo(centre) - radius) < 1e-6 && std::fabs((p - centre).dot(normal)) < 1e-6;
  });
  EXPECT_EQ(count, facets);
  ExpectPoint(mean, centre);
}

bool HasVertex(const Body& body, const Point3d& point, double tol) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if (v->point().isEqualTo(point, tol)) return true;
  return false;
}

// Whether the body fills the small box about the point.
bool Fills(const Body& body, const Point3d& point) {
  const Body probe = Body::box(point - Vector3d(1, 1, 1), Vector3d(2, 2, 2));
  return body.interfere(probe) == AModeler::kOverlapping;
}

// No vertex inside the faceted duct of the diameter along X (its inscribed radius).
void ExpectOutsideDuct(const Body& body, double diameter) {
  const double inscribed = diameter / 2 * std::cos(kPi / kFacets);
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    EXPECT_GE(std::hypot(v->point().y, v->point().z), inscribed - 1e-7);
}

std::vector<std::tuple<double, double, double>> SortedPoints(const Body& body) {
  std::vector<std::tuple<double, double, double>> points;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    points.emplace_back(v->point().x, v->point().y, v->point().z);
  std::sort(points.begin(), points.end());
  return points;
}

class MvCircFittingShapesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }
  const Body& body() { return modeler.GetBody(); }

  MvAcisModeler modeler;
};

TEST_F(MvCircFittingShapesTest, BendRunsFromTheAngleToTheXAxisAndClosesATightInside) {
  const struct {
    double diameter, leg, angle;
    double r, R;  // the duct and centreline radius built
  } cases[] = {
      {200, 100, kPi / 2, 100, 100.0001},  // the duct radius reaches R: both move
      {100, 200, kPi / 2, 50, 200},
      {100, 100, kPi / 3, 50, 100 * std::sqrt(3.0)},
  };
  for (const auto& c : cases) {
    modeler.MakeCircBend(c.diameter, c.leg, c.angle);
    const Point3d start(c.R * std::cos(c.angle), c.R * std::sin(c.angle), 0);
    ExpectRing(body(), Point3d(c.R, 0, 0), c.r, Vector3d::kYDir);
    ExpectRing(body(), start, c.r, Vector3d(-std::sin(c.angle), std::cos(c.angle), 0));
    // The end ring lies across the X axis from R − r to R + r.
    const body_test::Extents end = ExtentsOf(body(), [](const Point3d& p) { return std::fabs(p.y) < 1e-9; });
    EXPECT_NEAR(end.min.x, c.R - c.r, 1e-7);
    EXPECT_NEAR(end.max.x, c.R + c.r, 1e-7);
    EXPECT_NEAR(body().volume(), ElbowVolume(kFacets, 2 * kFacets, c.r, c.R, c.angle), 1e-6 * body().volume())
        << c.diameter << " " << c.leg;
  }
}

TEST_F(MvCircFittingShapesTest, SharpBendMeetsInTheMitreAtTheCornerOfTheRadiusedBend) {
  const double d = 100, t = 300;
  for (double angle : {kPi / 2, kPi / 3}) {
    modeler.MakeCircSharpBend(d, t, angle);
    const double R = t / std::tan(angle / 2);
    const Point3d corner(R, t, 0);
    // Each leg ends t from the corner, less the centred cylinder's pull-in.
    const double reach = t - 0.0001;
    ExpectRing(body(), Point3d(R, t - reach, 0), d / 2);
    ExpectRing(body(), corner + Vector3d(-std::sin(angle), std::cos(angle), 0) * reach, d / 2);
    // A prism cut through its axis keeps the volume up to the cut on the axis.
    EXPECT_NEAR(body().volume(), 2 * PolygonArea(kFacets, d / 2) * reach, 1e-6 * body().volume()) << angle;
  }
  // At a right angle the inner and outer edges of the mitre end on the diagonal (the
  // outer one as far as the legs' pulled-in ends reach).
  modeler.MakeCircSharpBend(d, t, kPi / 2);
  EXPECT_TRUE(HasVertex(body(), Point3d(t - d / 2, t - d / 2, 0), 1e-7));
  EXPECT_TRUE(HasVertex(body(), Point3d(t + d / 2, t + d / 2, 0), 2e-4));
}

TEST_F(MvCircFittingShapesTest, CleaningSpigotsStandOnTheMiddleOfTheCentreline) {
  const double d = 100, t = 200, d3 = 50, l3 = 150;
  const double R = t;  // a right angle
  const Point3d middle(R * std::cos(kPi / 4), R * std::sin(kPi / 4), 0);
  modeler.MakeCircCleanBend(d, d3, t, l3, kPi / 2);
  ExpectRing(body(), middle + Vector3d(0, 0, l3), d3 / 2);
  EXPECT_NEAR(ExtentsOf(body()).max.z, l3, 1e-9);
  modeler.MakeCircCleanYBend(d, d3, t, l3, kPi / 2);
  const Vector3d out(std::cos(kPi / 4), std::sin(kPi / 4), 0);
  ExpectRing(body(), Point3d::kOrigin + out * (R + l3), d3 / 2);
  EXPECT_NEAR(ExtentsOf(body()).max.z, d / 2, 1e-9);
}

// The tee of 200 to 160 over 400 with a branch of 100 and 250 in the middle.
TEST_F(MvCircFittingShapesTest, TeeBuildsTheBootAboveAThousandthOfARadian) {
  // Above the run and behind the plain branch: only a boot fills it.
  const Point3d behind(-120, 107, 0);
  for (double plain : {0.0, 0.001}) {
    modeler.MakeCircTee(200, 100, 400, 250, plain, 160, 200, kPi / 2);
    ExpectRing(body(), Point3d(0, 250, 0), 50, Vector3d::kYDir);
    EXPECT_NEAR(ExtentsOf(body(), [](const Point3d& p) { return p.y > 101; }).min.x, -50, 1e-9);
    EXPECT_FALSE(Fills(body(), behind));
  }
  const double plain = body().volume();
  // The boot's foot runs back to the inlet end; its circle is the plain branch's end.
  modeler.MakeCircTee(200, 100, 400, 250, 0.0011, 160, 200, kPi / 2);
  EXPECT_TRUE(Fills(body(), behind));
  ExpectRing(body(), Point3d(0, 250, 0), 50, Vector3d::kYDir);
  EXPECT_GT(body().volume(), plain);
  EXPECT_NEAR(ExtentsOf(body()).min.x, -200, 1e-9);
  // The run reduces from the inlet's radius to the outlet's.
  EXPECT_NEAR(ExtentsOf(body(), [](const Point3d& p) { return p.x > 200 - 1e-9; }).max.z, 80, 1e-9);
}

TEST_F(MvCircFittingShapesTest, NoBranchStandsBeyondTheInletEndWithinTheRunsSquare) {
  // Branches set so far back that they reach out of the inlet end: cut there within
  // the square of the run's diameter, kept outside it.
  const auto withinSquare = [](const Point3d& p) { return std::fabs(p.y) < 100 && std::fabs(p.z) < 100; };
  modeler.MakeCircTee(200, 100, 400, 250, 0.0, 200, 0, kPi / 2);
  EXPECT_NEAR(ExtentsOf(body(), withinSquare).min.x, -200, 1e-9);
  EXPECT_NEAR(ExtentsOf(body()).min.x, -250, 1e-9);
  modeler.MakeCircTee(200, 100, 400, 250, 0.5, 200, 100, kPi / 2);
  EXPECT_NEAR(ExtentsOf(body(), withinSquare).min.x, -200, 1e-9);
  modeler.MakeCircCross(200, 200, 100, 80, 400, 250, 0, kPi / 2, 300);
  EXPECT_NEAR(ExtentsOf(body(), withinSquare).min.x, -200, 1e-9);
  modeler.MakeCircTee45(200, 180, 200, 300, 200);
  EXPECT_NEAR(ExtentsOf(body(), withinSquare).min.x, -100, 1e-9);
}

TEST_F(MvCircFittingShapesTest, CrossesMirrorTheSecondBranch) {
  modeler.MakeCircCross(200, 160, 100, 80, 400, 250, 200, kPi / 2, 300);
  ExpectRing(body(), Point3d(0, 250, 0), 50);
  ExpectRing(body(), Point3d(0, -300, 0), 40);
  // The 45-degree branches start half the nominal inlet before the middle.
  const double reach = 300 / std::sqrt(2.0);
  modeler.MakeCircTee45(200, 100, 400, 300, 180);
  ExpectRing(body(), Point3d(-90 + reach, reach, 0), 50);
  EXPECT_NEAR(ExtentsOf(body()).min.y, -100, 1e-9);
  modeler.MakeCircCross45(200, 100, 80, 400, 300, 180);
  ExpectRing(body(), Point3d(-90 + reach, reach, 0), 50);
  ExpectRing(body(), Point3d(-90 + reach, -reach, 0), 40);
}

TEST_F(MvCircFittingShapesTest, EccentricBranchesAreFlushWithTheTopOfTheRun) {
  const auto branchPart = [](const Point3d& p) { return std::fabs(p.y) > 150; };
  modeler.MakeCircEccTee(200, 100, 400, 300);
  ExpectExtents(body(), {-200, -100, -100}, {200, 300, 100}, 1e-7);
  const body_test::Extents branch = ExtentsOf(body(), branchPart);
  EXPECT_NEAR(branch.min.z, 0, 1e-7);
  EXPECT_NEAR(branch.max.z, 100, 1e-7);
  EXPECT_NEAR(branch.max.x, 50, 1e-7);
  modeler.MakeCircEccCross(200, 100, 400, 300);
  ExpectExtents(body(), {-200, -300, -100}, {200, 300, 100}, 1e-7);
  EXPECT_NEAR(ExtentsOf(body(), branchPart).min.z, 0, 1e-7);
  // The eccentric saddle is that branch without the duct.
  modeler.MakeCircEccSaddle(200, 100, 300);
  const body_test::Extents saddle = ExtentsOf(body());
  EXPECT_NEAR(saddle.max.y, 300, 1e-7);
  EXPECT_NEAR(saddle.max.z, 100, 1e-7);
  EXPECT_NEAR(saddle.min.z, 0, 1e-7);
  ExpectOutsideDuct(body(), 200);
}

TEST_F(MvCircFittingShapesTest, SaddleIsTheBranchWithoutTheDuctAndABootDrawsItsShoeOut) {
  // A duct of 200, a branch of 100 and 250.
  modeler.MakeCircSaddle(200, 100, 250, 0.0, 400, 200, kPi / 2);
  const Body plain = body();
  ExpectRing(plain, Point3d(0, 250, 0), 50);
  EXPECT_NEAR(ExtentsOf(plain).min.x, -50, 1e-9);
  ExpectOutsideDuct(plain, 200);
  // A boot angle of 0 or less moves no vertex; any angle above 0 builds the shoe.
  for (double none : {0.0, -0.5}) {
    modeler.MakeCircSaddle(200, 100, 250, none, 400, 200, kPi / 2);
    EXPECT_EQ(SortedPoints(body()), SortedPoints(plain));
  }
  modeler.MakeCircSaddle(200, 100, 250, 1e-9, 400, 200, kPi / 2);
  const double shoe = -(50 + 250 - 100);
  EXPECT_NEAR(ExtentsOf(body()).min.x, shoe, 1e-9);
  // Only the lower part is drawn out: the branch end stays round.
  ExpectRing(body(), Point3d(0, 250, 0), 50);
  // The 45-degree saddle.
  modeler.MakeCircSaddle45(200, 100, 300, 180);
  const double reach = 300 / std::sqrt(2.0);
  ExpectRing(body(), Point3d(-90 + reach, reach, 0), 50);
  ExpectOutsideDuct(body(), 200);
}

// The shoe is drawn out from the branch's own axis, and the duct is cut where the
// branch stands: a branch off the run's middle, even beyond the reach of the duct piece
// about the middle, gives the centred saddle moved along the run, every vertex on a
// point of its own.
TEST_F(MvCircFittingShapesTest, ASaddleOffTheRunsMiddleIsTheCentredOneMovedAlongTheRun) {
  const struct {
    double length, position;
  } places[] = {{400, 100}, {400, 350}, {1600, 100}};
  for (double boot : {0.0, 0.3}) {
    for (double angle : {kPi / 2, kPi / 3}) {
      modeler.MakeCircSaddle(200, 100, 250, boot, 400, 200, angle);
      const body_test::Extents centredBox = ExtentsOf(body());
      const double centredVolume = body().volume();
      for (const auto& at : places) {
        SCOPED_TRACE(std::to_string(boot) + " " + std::to_string(angle) + " " + std::to_string(at.position));
        modeler.MakeCircSaddle(200, 100, 250, boot, at.length, at.position, angle);
        EXPECT_TRUE(body().isValid(-1));
        const auto moved = SortedPoints(body());
        EXPECT_EQ(std::adjacent_find(moved.begin(), moved.end()), moved.end());
        const Vector3d shift(at.position - at.length / 2, 0, 0);
        ExpectExtents(body(), centredBox.min + shift, centredBox.max + shift, 1e-9);
        EXPECT_NEAR(body().volume(), centredVolume, 1e-9 * centredVolume);
      }
    }
  }
}

// At a resolution that is a multiple of 4 both legs' rings at the inlet end have a
// vertex at z = ±radius, where the legs only touch; the inlet straight is united there
// too.
TEST_F(MvCircFittingShapesTest, YBranchLegsLeaveTheInletAtTheAngle) {
  const double a = kPi / 6;
  for (int n : {10, 8, 12, 32}) {
    ASSERT_TRUE(modeler.SetResolution(n));
    modeler.MakeCircYBranch(200, 160, 100, 400, 120, 300, a);
    ExpectRing(body(), Point3d(400 * std::cos(a), 400 * std::sin(a), 0), 80, Vector3d(std::cos(a), std::sin(a), 0),
               n);
    ExpectRing(body(), Point3d(300 * std::cos(a), -300 * std::sin(a), 0), 60, Vector3d(std::cos(a), -std::sin(a), 0),
               n);
    ExpectRing(body(), Point3d(-100, 0, 0), 100, Vector3d::kXDir, n);
    EXPECT_NEAR(ExtentsOf(body()).min.x, -100, 1e-9) << n;
    EXPECT_TRUE(body().isValid()) << n;
  }
  // Without an inlet straight the fill stops at the inlet's end plane, at every
  // resolution.
  for (int facets : {10, kFacets}) {
    ASSERT_TRUE(modeler.SetResolution(facets));
    modeler.MakeCircYBranch(200, 160, 0, 400, 120, 300, a);
    EXPECT_NEAR(ExtentsOf(body()).min.x, 0, 1e-9);
    ExpectRing(body(), Point3d(400 * std::cos(a), 400 * std::sin(a), 0), 80, Vector3d(std::cos(a), std::sin(a), 0),
               facets);
  }
}

TEST_F(MvCircFittingShapesTest, InspectionHatchCollarRisesFromTheDuctAndGrowsItself) {
  // A duct of 200 and a collar of 100 high, 150 wide, standing 50 above the duct.
  for (double g : {0.0, 10.0}) {
    modeler.sizeOffset = 99;  // not read: the offset comes as an argument
    modeler.MakeCircInspectionHatch(200, 100, 150, 50, g);
    const body_test::Extents e = ExtentsOf(body());
    EXPECT_NEAR(e.max.y, 100 + 50 + g / 2, 1e-7) << g;
    EXPECT_NEAR(e.max.x, (150 + g) / 2, 1e-7);
    EXPECT_NEAR(e.min.x, -(150 + g) / 2, 1e-7);
    EXPECT_NEAR(e.max.z, (100 + g) / 2, 1e-7);
    // Inside the duct's width nothing is left below the duct's surface.
    EXPECT_GT(ExtentsOf(body(), [](const Point3d& p) { return std::fabs(p.x) < 20; }).min.y, 80);
  }
}

TEST_F(MvCircFittingShapesTest, SlidingGateHasItsBladeInThePlainPassOnly) {
  // A duct of 200 over 300, raised to −400/2 + 100 + 20 = −80; a blade of 380 × 250. A
  // grown or shrunk pass (the builder given the diameter with the offset) keeps the
  // duct's axis: a shell's void lies inside the duct all round.
  const struct {
    double sizeOffset;
    bool blade;
  } cases[] = {{0.0, true}, {0.0000001, false}, {-1.0, false}, {40.0, false}};
  for (const auto& c : cases) {
    modeler.Clear();
    modeler.sizeOffset = c.sizeOffset;
    const double radius = (200 + c.sizeOffset) / 2;
    modeler.MakeCircSlidingGate(200 + c.sizeOffset, 300, 20, 400, 380, 250);
    ExpectRing(body(), Point3d(-150, -80, 0), radius);
    const body_test::Extents e = ExtentsOf(body());
    EXPECT_NEAR(e.max.y, c.blade ? 190 : -80 + radius, 1e-9) << c.sizeOffset;
    EXPECT_NEAR(e.min.y, c.blade ? -190 : -80 - radius, 1e-9) << c.sizeOffset;
    EXPECT_NEAR(e.max.z, c.blade ? 125 : radius, 1e-9);
  }
}

TEST_F(MvCircFittingShapesTest, StubAndActuatorStandOutOfTheDuct) {
  Body target;
  modeler.MakeRadialStub(200, 50, 35, target);
  ExpectExtents(target, {-25, 100.0001, -25}, {25, 134.9999, 25}, 1e-7);
  EXPECT_NEAR(target.volume(), body().volume(), 1e-9);
  // Upright: w along X centred a quarter of it forward, v along +Y, u across.
  modeler.MakeActuatorBox(150, target, 66, 59, 116, true);
  ExpectExtents(target, {29 - 58, 150, -33}, {29 + 58, 209, 33}, 1e-7);
  ExpectPoint(CentroidOf(body(), [](const Point3d&) { return true; }).first, {29, 150 + 29.5, 0});
  // Not upright: turned about Y, the long side across the duct.
  modeler.MakeActuatorBox(150, target, 92, 76, 191, false);
  const double w = 191;
  ExpectExtents(target, {-46, 150, -w / 4 - w / 2}, {46, 226, -w / 4 + w / 2}, 1e-7);
}

TEST_F(MvCircFittingShapesTest, ActuatorSizesAreMillimetres) {
  MvRegUnits::SetMeasureUnit("inch");
  Body target;
  modeler.MakeActuatorBox(4, target, 66, 59, 116, true);
  MvRegUnits::SetMeasureUnit("mm");
  ExpectExtents(target, {-58 / 2 / 25.4, 4, -33 / 25.4}, {3 * 58 / 2 / 25.4, 4 + 59 / 25.4, 33 / 25.4}, 1e-7);
}

TEST_F(MvCircFittingShapesTest, AccessoriesLeftOutLeaveEveryBodyAsItWas) {
  modeler.omitAccessories = true;
  modeler.MakeCenteredCylinder(200, 500);
  const double casing = body().volume();
  Body target;
  modeler.MakeRadialStub(200, 50, 35, target);
  modeler.MakeActuatorBox(135, target, 66, 59, 116, true);
  modeler.MakeActuatorBox(135, target, 66, 59, 116, false);
  EXPECT_TRUE(target.isNull());
  EXPECT_NEAR(body().volume(), casing, 1e-9);
}

TEST_F(MvCircFittingShapesTest, SurplusBodyIsThreeCylindersAlongX) {
  modeler.MakeCircSurplusBody(100, 110, 200, 5);
  ExpectRing(body(), Point3d(-4.9999, 0, 0), 55);
  ExpectRing(body(), Point3d(204.9999, 0, 0), 55);
  ExpectExtents(body(), {-4.9999, -55, -55}, {204.9999, 55, 55});
  const double expected =
      PrismVolume(kFacets, 55, 4.9999) + PrismVolume(kFacets, 50, 199.9999) + PrismVolume(kFacets, 55, 5);
  EXPECT_NEAR(body().volume(), expected, 1e-6);
}

TEST_F(MvCircFittingShapesTest, PipeAlongPointsBendsAtEveryCorner) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  modeler.MakePipeAlongPoints(20, points);
  EXPECT_TRUE(body().isNull());
  points.append(AcGePoint3d(1000, 0, 0));
  modeler.MakePipeAlongPoints(20, points);
  EXPECT_EQ(body().vertexCount(), 2 * kFacets);
  EXPECT_NEAR(body().volume(), PrismVolume(kFacets, 10, 1000), 1e-6);

  modeler.Clear();
  points.append(AcGePoint3d(1000, 1000, 0));
  modeler.MakePipeAlongPoints(20, points);
  ExpectRing(body(), Point3d(0, 0, 0), 10);
  ExpectRing(body(), Point3d(1000, 1000, 0), 10);
  ExpectExtents(body(), {0, -10, -10}, {1010, 1000, 10});
  // Every vertex of the elbow lies on the torus about (985, 15, 0) of radius 15.
  int onElbow = 0;
  for (const AModeler::Vertex* v = body().vertexList(); v; v = v->next()) {
    const Point3d p = v->point();
    if (p.x <= 985 + 1e-9 || p.y >= 15 - 1e-9) continue;
    ++onElbow;
    EXPECT_NEAR(std::hypot(std::hypot(p.x - 985, p.y - 15) - 15, p.z), 10, 1e-7);
  }
  EXPECT_GT(onElbow, 0);
  const double expected = 2 * PrismVolume(kFacets, 10, 985) + ElbowVolume(kFacets, kFacets, 10, 15, kPi / 2);
  EXPECT_NEAR(body().volume(), expected, 1e-6 * expected);
}

}  // namespace
