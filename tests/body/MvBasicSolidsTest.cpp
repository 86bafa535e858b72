// The basic solids of the modeler context: where each one lies, its facets and its
// volume against the faceted formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "util/MvSituation.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using body_test::ExpectExtents;
using body_test::ExtentsOf;
using body_test::FrustumVolume;
using body_test::PolygonArea;
using body_test::PrismVolume;

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

TEST(MvBasicSolidsTest, ANewContextHasTheDefaults) {
  MvAcisModeler modeler;
  EXPECT_EQ(modeler.GetResolution(), 8);
  EXPECT_EQ(modeler.sizeOffset, 0.0);
  EXPECT_EQ(modeler.lengthOffset, 0.0);
  EXPECT_FALSE(modeler.omitAccessories);
  EXPECT_EQ(modeler.shellThickness, 0.5);
  EXPECT_TRUE(modeler.GetBody().isNull());
  // The global context is the same object every time.
  EXPECT_EQ(&MvAcisModeler::Global(), &MvAcisModeler::Global());
}

TEST(MvBasicSolidsTest, DegenerateSizes) {
  const struct {
    double length;
    bool degenerate;
  } cases[] = {{0.0, true}, {-1.0, true}, {0.99e-8, true}, {1e-8, false}, {1.0, false}, {1e12, false}, {1.01e12, true}};
  for (const auto& c : cases) EXPECT_EQ(IsDegenerateSize(c.length), c.degenerate) << c.length;
}

TEST(MvBasicSolidsTest, CenteredCylinderEndsArePulledIn) {
  MvAcisModeler modeler;
  for (int n : {8, 16, 33}) {
    ASSERT_TRUE(modeler.SetResolution(n));
    modeler.MakeCenteredCylinder(100, 500);
    const Body& body = modeler.GetBody();
    EXPECT_EQ(body.vertexCount(), 2 * n);
    const body_test::Extents e = ExtentsOf(body);
    EXPECT_NEAR(e.min.x, -249.9999, kTol);
    EXPECT_NEAR(e.max.x, 249.9999, kTol);
    EXPECT_NEAR(e.max.y, 50, kTol);  // the rings start at +Y
    EXPECT_NEAR(body.volume(), PrismVolume(n, 50, 499.9998), 1e-6);
  }
}

TEST(MvBasicSolidsTest, CenteredBoxTakesZThenYThenX) {
  MvAcisModeler modeler;
  modeler.MakeCenteredBox(10, 20, 30, AcGeMatrix3d::kIdentity);
  ExpectExtents(modeler.GetBody(), {-15, -10, -5}, {15, 10, 5});
  EXPECT_NEAR(modeler.GetBody().volume(), 6000, kTol);
  // The matrix moves the centred box.
  modeler.MakeCenteredBox(10, 20, 30, AcGeMatrix3d::translation(AcGeVector3d(100, 0, -5)));
  ExpectExtents(modeler.GetBody(), {85, -10, -10}, {115, 10, 0});
}

TEST(MvBasicSolidsTest, AddBoxUnitesIntoTheBody) {
  MvAcisModeler modeler;
  modeler.AddBox(AcGePoint3d(0, 0, 0), AcGeVector3d(10, 10, 10));
  // A negative size extends the box backwards.
  modeler.AddBox(AcGePoint3d(0, 0, 0), AcGeVector3d(-10, -10, -10));
  ExpectExtents(modeler.GetBody(), {-10, -10, -10}, {10, 10, 10});
  EXPECT_NEAR(modeler.GetBody().volume(), 2000, 1e-9);
  modeler.Clear();
  EXPECT_TRUE(modeler.GetBody().isNull());
}

TEST(MvBasicSolidsTest, CenteredConeIsTheFacetedFrustum) {
  MvAcisModeler modeler;
  modeler.MakeCenteredCone(200, 100, 400);
  ExpectExtents(modeler.GetBody(), {-200, -100, -100}, {200, 100, 100}, 1e-6);
  EXPECT_NEAR(modeler.GetBody().volume(), FrustumVolume(8, 100, 50, 400), 1e-6);
}

TEST(MvBasicSolidsTest, CutCylinderUprightIsThePlainCylinder) {
  MvAcisModeler modeler;
  modeler.SetResolution(16);
  for (double tilt : {0.0, -0.3, kPi / 2}) {
    modeler.MakeCutCylinder(100, 300, AcGeMatrix3d::kIdentity, 0.0, tilt);
    const Body& body = modeler.GetBody();
    // Flat at both ends, centred, not turned: the base is cut at x = −L/2.
    ExpectExtents(body, {-150, -50, -50}, {150, 50, 50}, 1e-7);
    EXPECT_NEAR(body.volume(), PrismVolume(16, 50, 300), 1e-6) << tilt;
  }
  // The matrix places the stub.
  modeler.MakeCutCylinder(100, 300, AcGeMatrix3d::translation(AcGeVector3d(150, 0, 0)), 0.0, 0.0);
  ExpectExtents(modeler.GetBody(), {0, -50, -50}, {300, 50, 50}, 1e-7);
}

TEST(MvBasicSolidsTest, TiltedCutCylinderLeansTowardsYAndStaysOnItsBase) {
  MvAcisModeler modeler;
  modeler.SetResolution(16);
  const double tilt = kPi / 4;
  modeler.MakeCutCylinder(100, 300, AcGeMatrix3d::kIdentity, 0.0, tilt);
  const body_test::Extents e = ExtentsOf(modeler.GetBody());
  EXPECT_NEAR(e.min.x, -150, 1e-7);
  // Turned about the base line by π/2 − tilt: the far end's centre is L along the turned
  // axis from the base point, and its ring reaches D/2 beyond it across the axis.
  const double turn = kPi / 2 - tilt;
  EXPECT_NEAR(e.max.x, -150 + 300 * std::cos(turn) + 50 * std::sin(turn), 1e-6);
  EXPECT_GT(e.max.y, 150);
}

TEST(MvBasicSolidsTest, ShearDrawsThePlusYHalfOfTheBaseOut) {
  MvAcisModeler modeler;
  modeler.SetResolution(16);
  const double shear = 0.2;
  const double shift = 300 * std::tan(shear);
  modeler.MakeCutCylinder(100, 300, AcGeMatrix3d::kIdentity, shear, 0.0);
  const Body& body = modeler.GetBody();
  const auto base = [](const Point3d& p) { return std::fabs(p.x + 150) < 1e-6; };
  const auto top = [](const Point3d& p) { return std::fabs(p.x - 150) < 1e-6; };
  const body_test::Extents b = ExtentsOf(body, base);
  EXPECT_NEAR(b.max.y, 50 + shift, 1e-7);
  EXPECT_NEAR(b.min.y, -50, 1e-7);  // the −Y half stays
  EXPECT_NEAR(ExtentsOf(body, top).max.y, 50, 1e-7);
  // Every base vertex above y = 0 drawn out by the same amount, onto the base ring
  // shifted: the 7 of the 16 there, and none beyond the base's outline (the half ring,
  // its shifted copy and the lines between them).
  int drawnOut = 0;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    const Point3d p = v->point();
    if (!base(p) || p.y <= 1e-7) continue;
    const double fromShifted = std::hypot(p.y - shift, p.z);
    if (std::fabs(fromShifted - 50) < 1e-7) ++drawnOut;
    EXPECT_TRUE(fromShifted < 50 + 1e-7 || (p.y <= shift && std::fabs(p.z) <= 50)) << p.y << " " << p.z;
  }
  EXPECT_EQ(drawnOut, 7);
}

// The stub of a boot tap less the void of its shell, 0.5 inside: the wall between them
// at every resolution (drawn out by moving the base's vertices, the side facets were
// twisted, and the void's, split along other diagonals, came through the thin wall).
TEST(MvBasicSolidsTest, ABootStubLessItsVoidIsItsWall) {
  for (int facets : {5, 8, 12, 16}) {
    const Body stub = body_test::BuiltBy(facets, 0, [](MvAcisModeler& m) {
      m.MakeCutCylinder(200, 170, AcGeMatrix3d::kIdentity, 0.3, std::numbers::pi / 4);
    });
    const Body cavity = body_test::BuiltBy(facets, 0, [](MvAcisModeler& m) {
      m.MakeCutCylinder(199, 170, AcGeMatrix3d::kIdentity, 0.3, std::numbers::pi / 4);
    });
    const double wall = stub.volume() - cavity.volume();
    EXPECT_NEAR((stub - cavity).volume(), wall, 1e-6 * stub.volume()) << facets;
  }
}

TEST(MvBasicSolidsTest, FlatOvalPutsItsEndsOnTheSmallerExtent) {
  MvAcisModeler modeler;
  modeler.SetResolution(16);
  const double length = 400;
  const struct {
    double sizeZ, sizeY;
    Point3d min, max;
    bool endsAlongY;
  } cases[] = {{100, 300, {-200, -150, -50}, {200, 150, 50}, true},
               {300, 100, {-200, -50, -150}, {200, 50, 150}, false}};
  for (const auto& c : cases) {
    modeler.MakeCenteredFlatOval(c.sizeZ, c.sizeY, length, AcGeMatrix3d::kIdentity);
    const Body& body = modeler.GetBody();
    ExpectExtents(body, c.min, c.max, 1e-7);
    // Off the flat part every vertex lies on a half circle of radius 50 about ±100.
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
      const Point3d p = v->point();
      const double along = c.endsAlongY ? p.y : p.z, across = c.endsAlongY ? p.z : p.y;
      if (std::fabs(along) < 100 + 1e-9) continue;
      EXPECT_NEAR(std::hypot(std::fabs(along) - 100, across), 50, 1e-7);
    }
    EXPECT_NEAR(body.volume(), (200 * 100 + PolygonArea(16, 50)) * length, 1e-5);
  }
  // Equal extents give the circle.
  modeler.MakeCenteredFlatOval(100, 100, length, AcGeMatrix3d::kIdentity);
  EXPECT_TRUE(modeler.GetBody().isValid());
  EXPECT_EQ(modeler.GetBody().vertexCount(), 32);
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(16, 50, length), 1e-5);
}

TEST(MvBasicSolidsTest, CombineCylinderUnitesSubtractsOrLeavesTheTarget) {
  MvAcisModeler modeler;
  Body target = Body::box(Point3d(-100, -100, -100), AModeler::Vector3d(200, 200, 200));
  const double box = target.volume();
  const double cylinder = PrismVolume(8, 50, 100);
  const AcGeMatrix3d inside = AcGeMatrix3d::translation(AcGeVector3d(50, 0, 0));
  const AcGeMatrix3d outside = AcGeMatrix3d::translation(AcGeVector3d(300, 0, 0));

  modeler.CombineCylinder(target, 100, 100, 2, inside);
  EXPECT_EQ(target.vertexCount(), 8);
  EXPECT_NEAR(target.volume(), box, 1e-9);
  modeler.CombineCylinder(target, 100, 100, 1, inside);
  EXPECT_NEAR(target.volume(), box - cylinder, 1e-6);
  modeler.CombineCylinder(target, 100, 100, 0, outside);
  EXPECT_NEAR(target.volume(), box, 1e-6);
  ExpectExtents(target, {-100, -100, -100}, {350, 100, 100});
  // The context's own body is not touched.
  EXPECT_TRUE(modeler.GetBody().isNull());
}

TEST(MvBasicSolidsTest, EccentricConeIsFlatOnTop) {
  MvAcisModeler modeler;
  for (int n : {8, 12}) {
    modeler.SetResolution(n);
    modeler.MakeEccentricCone(200, 100, 300);
    const Body& body = modeler.GetBody();
    const body_test::Extents small = ExtentsOf(body, [](const Point3d& p) { return p.x > 0; });
    const body_test::Extents large = ExtentsOf(body, [](const Point3d& p) { return p.x < 0; });
    EXPECT_NEAR(small.min.x, 150, kTol);
    EXPECT_NEAR(large.max.x, -150, kTol);
    EXPECT_NEAR((small.min.y + small.max.y) / 2, 0, kTol);
    EXPECT_NEAR(small.max.z, 100, kTol);  // the small end's centre at z = 50
    EXPECT_NEAR(small.max.y, 50, kTol);
    EXPECT_NEAR(large.max.z, 100, kTol);
    EXPECT_NEAR(large.max.y, 100, kTol);
    // A sheared frustum keeps the frustum's volume.
    EXPECT_NEAR(body.volume(), FrustumVolume(n, 100, 50, 300), 1e-6) << n;
  }
}

TEST(MvBasicSolidsTest, CircularSectorIsAQuarterOrAHalfDisc) {
  MvAcisModeler modeler;
  modeler.SetResolution(16);
  const double r = 40, h = 10;
  // A quarter turn of 16 facets per turn is 4 chords.
  const double quarter = 4 * r * r / 2 * std::sin(kPi / 8);
  const struct {
    double angle;
    Point3d min, max;
    double area;
  } cases[] = {{kPi / 2, {-r, 0, 0}, {0, r, h}, quarter},
               {kPi - 1e-9, {-r, 0, 0}, {0, r, h}, quarter},
               {kPi, {-r, -r, 0}, {0, r, h}, 2 * quarter},
               {2 * kPi, {-r, -r, 0}, {0, r, h}, 2 * quarter}};
  for (const auto& c : cases) {
    Body target = Body::box(Point3d(500, 500, 500), AModeler::Vector3d(1, 1, 1));
    modeler.MakeCircularSector(h, r, c.angle, target);
    ExpectExtents(target, c.min, c.max, 1e-9);
    EXPECT_NEAR(target.volume(), c.area * h, 1e-6) << c.angle;
  }
  EXPECT_TRUE(modeler.GetBody().isNull());
}

TEST(MvBasicSolidsTest, TransformToSituationNeverScales) {
  MvAcisModeler modeler;
  // Axes of length 2 and 3: the body is turned and moved, not stretched.
  const MvSituation situation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 2, 0), AcGeVector3d(-3, 0, 0));
  modeler.MakeCenteredBox(10, 20, 30, AcGeMatrix3d::kIdentity);
  modeler.TransformToSituation(situation);
  ExpectExtents(modeler.GetBody(), {990, -15, -5}, {1010, 15, 5});
  EXPECT_NEAR(modeler.GetBody().volume(), 6000, 1e-6);
}

}  // namespace
