// The flat-oval shapes: transitions, bends, tees, crosses and Y pieces, checked
// on where their ends lie and on their volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "BodyTestSupport.h"
#include "modeler/BooleanKernel.h"
#include "product/MvAcisModeler.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;
using body_test::BuiltBy;
using body_test::CentroidOf;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;
using body_test::HasVertex;
using body_test::FrustumVolume;
using body_test::PolygonArea;

constexpr double kPi = std::numbers::pi;
constexpr int kFacets = 16;

// The area of a lying or upright flat oval faceted with kFacets.
double FlatOvalArea(double h, double w) {
  const double d = std::fmin(h, w);
  return std::fabs(w - h) * d + PolygonArea(kFacets, d / 2);
}

// The prismatoid volume of the hull between two rectangles.
double HullVolume(double h1, double w1, double h2, double w2, double L) {
  return L / 6 * (h1 * w1 + h2 * w2 + 4 * (h1 + h2) / 2 * (w1 + w2) / 2);
}

Body Built(const std::function<void(MvAcisModeler&)>& build, double sizeOffset = 0) {
  return BuiltBy(kFacets, sizeOffset, build);
}

// The vertices at least `reach` from the origin along the direction: an end
// face.
auto Beyond(const Point3d& origin, const Vector3d& direction, double reach) {
  const Vector3d d = direction.normalize();
  return [=](const Point3d& p) { return (p - origin).dot(d) > reach - 1e-6; };
}

// --- transitions ---

TEST(MvFlatOvalShapes, ConcentricReducerEndsOnTheAxisWithParallelFrustums) {
  const double L = 400;
  const Body reducer = Built([&](MvAcisModeler& m) { m.MakeFlatOvalTransition(300, 500, 200, 400, -50, -50, L); });
  const auto end = ExtentsOf(reducer, [&](const Point3d& p) { return p.x > L / 2 - 1e-9; });
  EXPECT_NEAR(end.min.y, -200, 1e-9);
  EXPECT_NEAR(end.max.y, 200, 1e-9);
  EXPECT_NEAR(end.min.z, -100, 1e-9);
  EXPECT_NEAR(end.max.z, 100, 1e-9);
  // Parallel frustums outside a hull of 300 × 200 to 200 × 200: half a frustum
  // each.
  EXPECT_NEAR(reducer.volume(), HullVolume(300, 200, 200, 200, L) + FrustumVolume(kFacets, 150, 100, L), 1e-6);
}

TEST(MvFlatOvalShapes, OffsetsPlaceTheEndSection) {
  const double L = 400;
  // (h1, w1, h2, w2, offsetHeight, offsetWidth): the extents of the end
  // section.
  struct Case {
    double h1, w1, h2, w2, oh, ow;
    Point3d min, max;
  };
  const std::vector<Case> cases = {
      // Flush: tops at z = 150 and −Y edges at y = −250 at both ends.
      {300, 500, 200, 400, 0, 0, Point3d(L / 2, -250, -50), Point3d(L / 2, 150, 150)},
      // The insulation stop's concentric offsets.
      {300, 500, 400, 600, 50, 50, Point3d(L / 2, -300, -200), Point3d(L / 2, 300, 200)},
      // Upright: the end's curved ends along Z.
      {500, 300, 400, 200, -50, -50, Point3d(L / 2, -100, -200), Point3d(L / 2, 100, 200)},
      // An upright end on a lying start is turned to lie.
      {300, 500, 400, 200, 0, 0, Point3d(L / 2, -250, -50), Point3d(L / 2, 150, 150)},
  };
  for (const Case& c : cases) {
    const Body t = Built([&](MvAcisModeler& m) { m.MakeFlatOvalTransition(c.h1, c.w1, c.h2, c.w2, c.oh, c.ow, L); });
    const auto end = ExtentsOf(t, [&](const Point3d& p) { return p.x > L / 2 - 1e-9; });
    const auto start = ExtentsOf(t, [&](const Point3d& p) { return p.x < -L / 2 + 1e-9; });
    for (auto [got, want] : {std::pair{end.min, c.min}, {end.max, c.max}}) {
      EXPECT_NEAR(got.y, want.y, 1e-9) << c.h2 << " " << c.w2;
      EXPECT_NEAR(got.z, want.z, 1e-9) << c.h2 << " " << c.w2;
    }
    EXPECT_NEAR(start.max.z, c.h1 / 2, 1e-9);
    EXPECT_NEAR(start.min.y, -c.w1 / 2, 1e-9);
  }
}

TEST(MvFlatOvalShapes, CircleToCircleIsOneFrustum) {
  const double L = 300;
  const Body t = Built([&](MvAcisModeler& m) { m.MakeFlatOvalTransition(200, 200, 100, 100, -50, -50, L); });
  const Body cone = Built([&](MvAcisModeler& m) { m.MakeCenteredCone(200, 100, L); });
  ExpectSameBody(t, cone, "circle to circle");
}

TEST(MvFlatOvalShapes, TheHullRoundsAnOffsetTheFrustumsTakeExactly) {
  const double L = 400;
  const Body t = Built([&](MvAcisModeler& m) { m.MakeFlatOvalTransition(300, 500, 300, 500, 12.5, 0, L); });
  // The outer halves of the end rings of the frustums are centred 12.5 up.
  const auto [ring, count] = CentroidOf(t, [&](const Point3d& p) { return p.x > L / 2 - 1e-9 && p.y > 100 + 1e-6; });
  EXPECT_EQ(count, kFacets / 2 - 1);
  EXPECT_NEAR(ring.z, 12.5, 1e-9);
  // The hull's end rectangle: 13 up.
  EXPECT_NEAR(ExtentsOf(t).max.z, 163, 1e-9);
}

// A flat oval to a circle (the widened circular branch of a tee, the flat-oval-to-circular
// transition) is one convex solid of the shape its pieces had: at a resolution with ring
// points at the flat sides, the circle's facets and the flat middle tapering to nothing,
// and each curved end's sides one smooth surface. It takes no Boolean: united, the pieces
// meet in the whole circle, which only the exact second path takes, at some resolutions
// not at all and at 64 facets in minutes.
TEST(MvFlatOvalShapes, AFlatOvalToACircleKeepsThePiecesShapeAndSurfaces) {
  const double L = 170;
  for (bool lying : {true, false}) {
    for (bool circular : {false, true}) {
      const std::string what = std::string(lying ? "lying" : "upright") + (circular ? " to a circle" : "");
      const long nefBefore = AModeler::nefBooleanCount();
      const Body t = Built([&](MvAcisModeler& m) {
        if (circular && lying) m.MakeFlatOvalCircTransition(200, 400, 200, 0, 0, L);
        else if (circular) m.MakeFlatOvalCircTransition(400, 200, 200, 0, 0, L);
        else if (lying) m.MakeFlatOvalTransition(200, 400, 200, 200, 0, -50, L);
        else m.MakeFlatOvalTransition(400, 200, 200, 200, -50, 0, L);
      });
      EXPECT_EQ(AModeler::nefBooleanCount(), nefBefore) << what;
      EXPECT_TRUE(t.isValid()) << what;
      EXPECT_NEAR(t.volume(), L * (PolygonArea(kFacets, 100) + 100 * 200), 1e-6) << what;
      std::vector<int> surfaces;
      for (const AModeler::Face* f = t.faceList(); f; f = f->next())
        if (f->surface() != 0 && std::find(surfaces.begin(), surfaces.end(), f->surface()) == surfaces.end())
          surfaces.push_back(f->surface());
      EXPECT_EQ(surfaces.size(), 2u) << what;
    }
  }
}

TEST(MvFlatOvalShapes, ReducerTailRunsOnFromX0AndKeepsTheBody) {
  const double L = 300, x0 = 400;
  const Body tee = Built([&](MvAcisModeler& m) { m.MakeCenteredFlatOval(300, 500, 2 * x0, AcGeMatrix3d::kIdentity); });
  const Body withTail = Built([&](MvAcisModeler& m) {
    m.MakeCenteredFlatOval(300, 500, 2 * x0, AcGeMatrix3d::kIdentity);
    m.AddFlatOvalReducerTail(300, 500, 200, 400, 0, 0, L, x0);
  });
  ExpectExtents(withTail, Point3d(-x0, -250, -150), Point3d(x0 + L, 250, 150));
  const double tail = HullVolume(300, 200, 200, 200, L) + FrustumVolume(kFacets, 150, 100, L);
  EXPECT_NEAR(withTail.volume(), tee.volume() + tail, 1e-6);
  // Upright, the same shape turned a quarter about X.
  const Body upright = Built([&](MvAcisModeler& m) { m.AddFlatOvalReducerTail(500, 300, 400, 200, 0, 0, L, x0); });
  ExpectExtents(upright, Point3d(x0, -150, -250), Point3d(x0 + L, 150, 250));
  EXPECT_NEAR(upright.volume(), tail, 1e-6);
}

TEST(MvFlatOvalShapes, CircTransitionEndsOnItsCircle) {
  const double L = 400;
  // An upright start to a circle of 200 whose top is 20 above the start's top
  // and whose −Y side is 30 beyond the start's.
  const double h1 = 500, w1 = 300;
  const Body t = BuiltBy(8, 0, [&](MvAcisModeler& m) { m.MakeFlatOvalCircTransition(h1, w1, 200, 20, 30, L); });
  const auto end = ExtentsOf(t, [&](const Point3d& p) { return p.x > L / 2 - 1e-9; });
  EXPECT_NEAR(end.max.z, h1 / 2 + 20, 1e-9);
  EXPECT_NEAR(end.min.y, -w1 / 2 - 30, 1e-9);
  EXPECT_NEAR(end.max.y - end.min.y, 200, 1e-9);
  ExpectExtents(t, Point3d(-L / 2, -w1 / 2 - 30, -h1 / 2), Point3d(L / 2, w1 / 2, h1 / 2 + 20));
  // A circle to a circle of its own size and place is the cylinder.
  ExpectSameBody(Built([&](MvAcisModeler& m) { m.MakeFlatOvalCircTransition(200, 200, 200, 0, 0, L); }),
                 Built([&](MvAcisModeler& m) { m.MakeCenteredCone(200, 200, L); }), "circular start");
}

// --- bends ---

TEST(MvFlatOvalShapes, MitredBendLegsMeetInTheMitre) {
  const double h = 200, s = 400, L = 500;
  const Body bend = Built([&](MvAcisModeler& m) { m.MakeFlatOvalSharpBend(h, s, L, kPi / 2, 0, false); });
  ExpectExtents(bend, Point3d(-300, 0, -h / 2), Point3d(s, 700, h / 2));
  // Leg 2 alone, left of leg 1: centred on y = 500.
  const auto leg2 = ExtentsOf(bend, [](const Point3d& p) { return p.x < -1; });
  EXPECT_NEAR(leg2.min.y, 300, 1e-9);
  EXPECT_NEAR(leg2.max.y, 700, 1e-9);
  EXPECT_TRUE(HasVertex(bend, Point3d(0, 300, 0), 1e-6));
  EXPECT_TRUE(HasVertex(bend, Point3d(400, 700, 0), 1e-6));
  // Each leg, cut through its axis at the vertex, holds the section along L.
  EXPECT_NEAR(bend.volume(), 2 * FlatOvalArea(h, s) * L, 1e-6 * bend.volume());
  // The easy variant: the same with the section's height in the plane.
  const Body easy = Built([&](MvAcisModeler& m) { m.MakeFlatOvalSharpBend(h, s, L, kPi / 2, 0, true); });
  ExpectExtents(easy, Point3d(-400, 0, -s / 2), Point3d(h, 600, s / 2));
  EXPECT_TRUE(HasVertex(easy, Point3d(0, 400, 100), 1e-6));
  EXPECT_TRUE(HasVertex(easy, Point3d(200, 600, 100), 1e-6));
  EXPECT_NEAR(easy.volume(), 2 * FlatOvalArea(h, s) * L, 1e-6 * easy.volume());
}

// Swept in one piece, the mitred bend still shows as two straight flat ovals: the facets
// of each curved end of each leg are one surface, the flat sides none.
TEST(MvFlatOvalShapes, MitredBendShowsEachCurvedEndOfEachLegAsOneSurface) {
  for (bool easy : {false, true}) {
    const Body bend = Built([&](MvAcisModeler& m) { m.MakeFlatOvalSharpBend(200, 400, 500, kPi / 2, 0, easy); });
    std::vector<int> surfaces;
    int flat = 0;
    for (const AModeler::Face* f = bend.faceList(); f; f = f->next()) {
      if (f->surface() == 0) {
        ++flat;
      } else if (std::find(surfaces.begin(), surfaces.end(), f->surface()) == surfaces.end()) {
        surfaces.push_back(f->surface());
      }
    }
    EXPECT_EQ(surfaces.size(), 4u) << easy;
    // Two end faces and two flat sides per leg.
    EXPECT_EQ(flat, 6) << easy;
  }
}

TEST(MvFlatOvalShapes, GrownMitredBendKeepsItsCentreAndMitreCorners) {
  const double g = 20, L = 500;
  const Body bend =
      Built([&](MvAcisModeler& m) { m.MakeFlatOvalSharpBend(200 + g, 400 + g, L, kPi / 2, g, false); }, g);
  const auto leg1 = ExtentsOf(bend, [](const Point3d& p) { return p.y < 250; });
  EXPECT_NEAR(leg1.min.x, -10, 1e-9);
  EXPECT_NEAR(leg1.max.x, 410, 1e-9);
  EXPECT_NEAR(ExtentsOf(bend).min.y, 0, 1e-9);
  EXPECT_NEAR(ExtentsOf(bend).max.y, 710, 1e-9);
  // The mitre runs through (0, 300) and (420, 700): leg 1's outer side ends on
  // it. The grown inner sides meet square, g/2 inside the plain ones.
  EXPECT_TRUE(HasVertex(bend, Point3d(410, 300 + 400 * 410.0 / 420, 0), 1e-6));
  EXPECT_TRUE(HasVertex(bend, Point3d(-10, 290, 0), 1e-6));
}

TEST(MvFlatOvalShapes, RadiusedBendFollowsItsCentreLine) {
  const double h = 200, w = 400, T = 300;
  // (angle, centre-line radius T / tan(angle/2))
  for (auto [angle, R] : {std::pair{kPi / 2, 300.0}, {kPi / 3, 519.6152422706632}}) {
    const Body bend = Built([&](MvAcisModeler& m) { m.MakeFlatOvalBend(h, w, angle, T, false); });
    // The start face from x = 0 to w in y = 0; the outer side at R + w/2 from
    // the centre (w/2 − R, 0) through the angle. The elbows, 0.00001 short of
    // the angle on the same legs, come out larger by R · 1e-5 or so.
    const double tol = R * 2e-5;
    const auto start = ExtentsOf(bend, [](const Point3d& p) { return std::fabs(p.y) < 1e-9; });
    EXPECT_NEAR(start.min.x, 0, tol);
    EXPECT_NEAR(start.max.x, w, tol);
    EXPECT_NEAR(ExtentsOf(bend).max.y, (R + w / 2) * std::sin(angle), tol) << angle;
    EXPECT_NEAR(ExtentsOf(bend).max.z, h / 2, 1e-9);
  }
}

TEST(MvFlatOvalShapes, EasyBendHasItsElbowsAboveAndBelowThePlane) {
  const double h = 200, w = 400, T = 300;
  const Body bend = Built([&](MvAcisModeler& m) { m.MakeFlatOvalBend(h, w, kPi / 2, T, true); });
  // The elbows come out larger by R · 1e-5 or so, as in the normal variant.
  const double tol = T * 2e-5;
  const auto start = ExtentsOf(bend, [](const Point3d& p) { return std::fabs(p.y) < 1e-9; });
  EXPECT_NEAR(start.min.x, 0, tol);
  EXPECT_NEAR(start.max.x, h, tol);
  EXPECT_NEAR(start.min.z, -w / 2, 1e-9);
  EXPECT_NEAR(start.max.z, w / 2, 1e-9);
  EXPECT_NEAR(ExtentsOf(bend).max.y, T + h / 2, tol);
  const auto [upper, count] =
      CentroidOf(bend, [&](const Point3d& p) { return std::fabs(p.y) < 1e-9 && p.z > (w - h) / 2 + 1e-6; });
  EXPECT_GT(count, 0);
  EXPECT_NEAR(upper.x, h / 2, tol);
}

TEST(MvFlatOvalShapes, OffsetBend) {
  const double h = 200, w = 400, L = 1000, e = 50.8;
  ExpectSameBody(Built([&](MvAcisModeler& m) { m.MakeFlatOvalSBend(h, w, L, 0, e, false); }),
                 Built([&](MvAcisModeler& m) { m.MakeCenteredFlatOval(h, w, L, AcGeMatrix3d::kIdentity); }),
                 "no offset");
  for (bool easy : {false, true}) {
    const double W = easy ? h : w, H = easy ? w : h;
    const Body bend = Built([&](MvAcisModeler& m) { m.MakeFlatOvalSBend(h, w, L, 200, e, easy); });
    ExpectExtents(bend, Point3d(-L / 2, -100 - W / 2, -H / 2), Point3d(L / 2, 100 + W / 2, H / 2), 1e-6);
    const auto inlet = ExtentsOf(bend, [&](const Point3d& p) { return p.x < -L / 2 + 1e-9; });
    EXPECT_NEAR(inlet.max.y, -100 + W / 2, 1e-9) << easy;
  }
}

// --- tees, crosses and Y pieces ---

// A run of 500 × 300 and 1000 long, a branch of 300 × 200 on a base of 400, 600
// long.
constexpr double kW1 = 500, kH1 = 300, kW3 = 300, kH3 = 200, kL1 = 1000, kL2 = 600, kL3 = 400;

// The boot tees and crosses at 12 facets, where the modeler unites every piece: at 16
// whether it unites their branches with the run depends on where the pieces lie in
// memory.
constexpr int kBootFacets = 12;

Body Tee(double angle, bool flat, double boot, int facets = kFacets) {
  return BuiltBy(facets, 0,
                 [&](MvAcisModeler& m) { m.MakeFlatOvalTee(kW1, kH1, kW3, kH3, kL1, kL2, kL3, angle, flat, boot); });
}

// The middle of the span of the kept vertices along the direction.
template <class Filter>
double MidAlong(const Body& body, Filter keep, const Vector3d& direction) {
  double lo = 1e300, hi = -1e300;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    if (!keep(v->point())) continue;
    const double t = v->point().asVector().dot(direction.normalize());
    lo = std::fmin(lo, t);
    hi = std::fmax(hi, t);
  }
  return (lo + hi) / 2;
}

TEST(MvFlatOvalShapes, TeeBranchStartsWhereItsAxisMeetsTheRunSide) {
  // (angle, shift back along the run). The outlet is told apart by its reach
  // along the branch axis, which along a branch leaning as far as 45 degrees
  // the run's far end reaches too: these are the branches near upright.
  for (auto [degrees, shift] : {std::pair{90.0, 0.0}, {91.0, 0.0}}) {
    const double angle = degrees * kPi / 180;
    const Body tee = Tee(angle, false, 0);
    const Point3d start(-shift, 0, 0);
    const Vector3d axis(std::cos(angle), -std::sin(angle), 0), across(std::sin(angle), std::cos(angle), 0);
    const auto outlet = Beyond(start, axis, kL2);
    // The outlet's middle on the branch axis, kL2 from its start.
    EXPECT_NEAR(MidAlong(tee, outlet, across), start.asVector().dot(across), 1e-6) << degrees;
    EXPECT_NEAR(MidAlong(tee, outlet, Vector3d::kZDir), 0, 1e-6) << degrees;
    const auto e = ExtentsOf(tee, outlet);
    EXPECT_NEAR(e.min.y, (start + axis * kL2).y - kW3 / 2 * std::fabs(across.y), 1e-6) << degrees;
    // Nothing beyond the run's −X end.
    EXPECT_NEAR(ExtentsOf(tee).min.x, -kL1 / 2, 1e-6) << degrees;
  }
  // The right-angle outlet: its width along the run, its height along Z.
  const auto outlet = ExtentsOf(Tee(kPi / 2, false, 0), [](const Point3d& p) { return p.y < -kL2 + 1e-6; });
  EXPECT_NEAR(outlet.max.x - outlet.min.x, kW3, 1e-9);
  EXPECT_NEAR(outlet.max.z - outlet.min.z, kH3, 1e-9);
  EXPECT_NEAR(outlet.min.x, -kW3 / 2, 1e-9);
}

TEST(MvFlatOvalShapes, FlatTeeBranchRisesAlongZWithItsWidthAcross) {
  const auto outlet = ExtentsOf(Tee(kPi / 2, true, 0), [](const Point3d& p) { return p.z > kL2 - 1e-6; });
  EXPECT_NEAR(outlet.min.y, -kW3 / 2, 1e-9);
  EXPECT_NEAR(outlet.max.y, kW3 / 2, 1e-9);
  EXPECT_NEAR(outlet.min.x, -kH3 / 2, 1e-9);
  EXPECT_NEAR(outlet.max.x, kH3 / 2, 1e-9);
}

TEST(MvFlatOvalShapes, BootValueShiftsTheOutletAlongTheRun) {
  for (double boot : {101.6, -101.6}) {
    const auto outlet =
        ExtentsOf(Tee(kPi / 2, false, boot, kBootFacets), [](const Point3d& p) { return p.y < -kL2 + 1e-6; });
    EXPECT_NEAR(outlet.min.x, boot - kW3 / 2, 1e-9);
    EXPECT_NEAR(outlet.max.x, boot + kW3 / 2, 1e-9);
    EXPECT_NEAR(outlet.max.z, kH3 / 2, 1e-9);
  }
}

TEST(MvFlatOvalShapes, CrossMirrorsItsSecondBranchThroughTheRunAxis) {
  const double boot = 101.6;
  const Body cross = BuiltBy(kBootFacets, 0, [&](MvAcisModeler& m) {
    m.MakeFlatOvalCross(kW1, kH1, kW3, kH3, kW3, kH3, kL1, kL2, kL3, kL3, kPi / 2, false, boot);
  });
  const auto first = ExtentsOf(cross, [](const Point3d& p) { return p.y < -kL2 + 1e-6; });
  const auto second = ExtentsOf(cross, [](const Point3d& p) { return p.y > kL2 - 1e-6; });
  for (const auto& outlet : {first, second}) {
    EXPECT_NEAR(outlet.min.x, boot - kW3 / 2, 1e-9);
    EXPECT_NEAR(outlet.max.x, boot + kW3 / 2, 1e-9);
    EXPECT_NEAR(outlet.max.z, kH3 / 2, 1e-9);
  }
}

TEST(MvFlatOvalShapes, YHasItsInletBehindAndItsLegsAt45Degrees) {
  const double width = 500, height = 300, length1 = 200, length2 = 300;
  const Body y = Built([&](MvAcisModeler& m) { m.MakeFlatOvalY(width, height, length1, length2); });
  const auto e = ExtentsOf(y);
  EXPECT_NEAR(e.min.x, -length1, 1e-9);
  EXPECT_NEAR(e.max.z, height / 2, 1e-9);
  for (double side : {1.0, -1.0}) {
    const Vector3d leg(1, side, 0);
    const auto [end, count] = CentroidOf(y, Beyond(Point3d::kOrigin, leg, length2));
    EXPECT_GT(count, 0);
    EXPECT_NEAR(end.x, length2 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(end.y, side * length2 / std::sqrt(2.0), 1e-6);
  }
}

}  // namespace
