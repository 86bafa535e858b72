// The saddle taps on flat-oval ducts, the rectangular taps on circular ducts and their
// sections, register sections and suction heads.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"

namespace {

using AModeler::Body;
using AModeler::Point3d;
using AModeler::Vector3d;
using body_test::BuiltBy;
using body_test::ExpectExtents;
using body_test::ExpectSameBody;
using body_test::ExtentsOf;

constexpr double kPi = std::numbers::pi;
constexpr int kFacets = 16;
// The proportions' tap additions at their defaults.
constexpr double kTapAddition = 152.4, kLateralAddition = 50.8;

// --- saddle taps: outlet 150 × 300 on a duct of height 300 ---

constexpr double kHeight = 150, kWidth = 300, kDuct = 300;
constexpr double kStanding = kTapAddition + kDuct / 2;  // 302.4

TEST(MvTapShapes, BootTapFlaresOnOneSide) {
  const Body tap = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeFlatOvalBootTap(kHeight, kWidth, kDuct); });
  const double base = kWidth + 4 * kStanding / kTapAddition;  // about 307.94
  EXPECT_NEAR(base, 307.937, 1e-3);
  const auto e = ExtentsOf(tap);
  EXPECT_NEAR(e.max.y, kStanding, 1e-9);
  // Straight at +X; at the duct's top 4 wider than the outlet.
  EXPECT_NEAR(e.max.x, base / 2, 1e-9);
  EXPECT_NEAR(e.max.x - e.min.x, kWidth + 4, 1e-6);
  EXPECT_NEAR(e.max.z, kHeight / 2, 1e-9);
  const auto outlet = ExtentsOf(tap, [](const Point3d& p) { return p.y > kStanding - 1e-9; });
  EXPECT_NEAR(outlet.min.x, base / 2 - kWidth, 1e-9);
  EXPECT_NEAR(outlet.max.x, base / 2, 1e-9);
}

TEST(MvTapShapes, ExpandedTapFlaresOnBothSides) {
  const Body tap = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeFlatOvalExpTap(kHeight, kWidth, kDuct); });
  EXPECT_NEAR(kWidth + 2 * kStanding / kTapAddition, 303.969, 1e-3);
  // At the duct's top 1 wider than the outlet on each side.
  ExpectExtents(tap, Point3d(-kWidth / 2 - 1, ExtentsOf(tap).min.y, -kHeight / 2),
                Point3d(kWidth / 2 + 1, kStanding, kHeight / 2), 1e-6);
  const auto outlet = ExtentsOf(tap, [](const Point3d& p) { return p.y > kStanding - 1e-9; });
  EXPECT_NEAR(outlet.min.x, -kWidth / 2, 1e-9);
  EXPECT_NEAR(outlet.max.x, kWidth / 2, 1e-9);
  // Nothing stands inside the duct's top.
  EXPECT_GT(ExtentsOf(tap).min.y, kDuct / 2 - kHeight / 2);
}

TEST(MvTapShapes, LateralTapLeansAt45DegreesFromTheDuctsTop) {
  const Body tap = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeFlatOvalLateralTap(kHeight, kWidth, kDuct); });
  const double outside = kWidth / 2 + kLateralAddition;  // half of the stub's 401.6
  EXPECT_NEAR(2 * outside, 401.6, 1e-9);
  const Point3d top(0, kDuct / 2, 0);
  const Vector3d axis = Vector3d(1, 1, 0).normalize(), across = Vector3d(-1, 1, 0).normalize();
  double reach = -1e300, lo = 1e300, hi = -1e300;
  for (const AModeler::Vertex* v = tap.vertexList(); v; v = v->next()) reach = std::fmax(reach, (v->point() - top).dot(axis));
  for (const AModeler::Vertex* v = tap.vertexList(); v; v = v->next()) {
    if ((v->point() - top).dot(axis) < reach - 1e-6) continue;
    lo = std::fmin(lo, (v->point() - top).dot(across));
    hi = std::fmax(hi, (v->point() - top).dot(across));
  }
  EXPECT_NEAR(reach, outside, 1e-9);
  EXPECT_NEAR(lo, -kWidth / 2, 1e-9);
  EXPECT_NEAR(hi, kWidth / 2, 1e-9);
}

// --- circular ducts ---

TEST(MvTapShapes, CircRectTapIsTheBoxLessTheDuct) {
  const Body tap = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeCircRectTap(200, 100, 100, 150, 0); });
  const auto e = ExtentsOf(tap);
  EXPECT_NEAR(e.max.y, 200, 1e-9);
  EXPECT_NEAR(e.min.x, -75, 1e-9);
  EXPECT_NEAR(e.max.x, 75, 1e-9);
  EXPECT_NEAR(e.max.z, 50, 1e-9);
  // The box from the axis, less the duct: it starts on the duct's surface.
  EXPECT_GT(e.min.y, 80);
  EXPECT_LT(e.min.y, 100);
  EXPECT_LT(tap.volume(), 100 * 150 * 200 - 100 * 150 * 80);
  // Grown by g: the duct, the face and the box's sides.
  const Body grown = BuiltBy(kFacets, 10, [](MvAcisModeler& m) { m.MakeCircRectTap(200, 100, 100, 150, 10); });
  EXPECT_NEAR(ExtentsOf(grown).max.y, 105 + 100 + 10, 1e-9);
  EXPECT_NEAR(ExtentsOf(grown).max.x, 80, 1e-9);
}

TEST(MvTapShapes, SecondRegisterOrTapByItsFlag) {
  const double turn = kPi / 2;
  auto registers = [&](double flag, double g) {
    return BuiltBy(kFacets, g, [&](MvAcisModeler& m) { m.MakeRegisterSection(200, 300, 100, 300, 100, turn, flag); });
  };
  auto taps = [&](double flag) {
    return BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeCircRectTapSection(200, 150, 100, 150, 100, turn, flag); });
  };
  // A plate 2 thick on the duct's surface, the second one turned a quarter onto +Z.
  EXPECT_NEAR(ExtentsOf(registers(0, 0)).max.y, 101, 1e-9);
  EXPECT_NEAR(ExtentsOf(registers(0, 0)).max.z, 100, 1e-9);
  EXPECT_NEAR(ExtentsOf(registers(0.4, 0)).max.z, 101, 1e-9);
  // A tap section rounds its flag: 0.4 is none, 1 a second tap 6 beyond the duct.
  EXPECT_NEAR(ExtentsOf(taps(0.4)).max.y, 106, 1e-9);
  EXPECT_NEAR(ExtentsOf(taps(0.4)).max.z, 100, 1e-9);
  EXPECT_NEAR(ExtentsOf(taps(1)).max.z, 106, 1e-9);
  // Grown, a register section is the duct alone.
  ExpectSameBody(registers(1, 10), BuiltBy(kFacets, 10, [](MvAcisModeler& m) { m.MakeCenteredCylinder(210, 310); }),
                 "grown register section");
}

// The section of a common size (315 duct, taps 300 × 200 and 400 × 150 a quarter turn
// apart) at the resolutions drawings use: the two taps meet only inside the duct, so the
// section is the duct, 410 long, with both taps, each 6 beyond the duct, added whole.
TEST(MvTapShapes, TapSectionOfTwoTapsAtEachResolution) {
  const double D = 315, turn = kPi / 2;
  for (int facets : {8, 12, 16, 24, 32}) {
    SCOPED_TRACE(facets);
    const Body section =
        BuiltBy(facets, 0, [&](MvAcisModeler& m) { m.MakeCircRectTapSection(D, 300, 200, 400, 150, turn, 1); });
    ASSERT_TRUE(section.isValid()) << facets;
    const Body duct = BuiltBy(facets, 0, [&](MvAcisModeler& m) { m.MakeCenteredCylinder(D, 410); });
    const Body first = BuiltBy(facets, 0, [&](MvAcisModeler& m) { m.MakeCircRectTap(D, 6, 200, 300, 0); });
    const Body second = BuiltBy(facets, 0, [&](MvAcisModeler& m) { m.MakeCircRectTap(D, 6, 150, 400, 0); });
    EXPECT_NEAR(section.volume(), duct.volume() + first.volume() + second.volume(), 1e-6 * duct.volume()) << facets;
    EXPECT_NEAR(ExtentsOf(section).max.y, D / 2 + 6, 1e-9) << facets;
    EXPECT_NEAR(ExtentsOf(section).max.z, D / 2 + 6, 1e-9) << facets;
  }
}

// --- suction heads ---

// The rings of the nozzles' ends in the plane z, each as its centre and radius.
struct Ring {
  Point3d centre;
  double radius;
};

std::vector<Ring> NozzleEnds(const Body& body, double z, const std::vector<Point3d>& centres) {
  std::vector<Ring> rings;
  for (const Point3d& c : centres) {
    double radius = 0;
    int count = 0;
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
      const Point3d p = v->point();
      if (std::fabs(p.z - z) > 1e-9 || (p - c).length() > 100) continue;
      radius = std::fmax(radius, (p - c).length());
      ++count;
    }
    if (count > 0) rings.push_back({c, radius});
  }
  return rings;
}

TEST(MvTapShapes, SuctionHeadDrawsTheNozzlesItHasAtTheirTurns) {
  const double width = 400, height1 = 100, height2 = 150;
  // The places of nozzles at 0, 120 and 240 degrees on the circle of a quarter of the
  // width.
  std::vector<Point3d> places;
  for (int k = 0; k < 3; ++k)
    places.emplace_back(width / 4 * std::cos(2 * kPi * k / 3), width / 4 * std::sin(2 * kPi * k / 3), -height1);
  // (100, 0, 80, 0): three turns, the one of 0 left out; grown by g the same layout.
  for (double g : {0.0, 10.0}) {
    const Body head = BuiltBy(12, g, [&](MvAcisModeler& m) {
      m.MakeVerticalSuctionHead(160 + g, 100 + g, 0 + g, 80 + g, 0 + g, height1, height2, width);
    });
    const std::vector<Ring> rings = NozzleEnds(head, -height1, places);
    ASSERT_EQ(rings.size(), 2u) << g;
    EXPECT_NEAR(rings[0].centre.y, 0, 1e-9) << g;
    EXPECT_NEAR(rings[0].radius, 50 + g / 2, 1e-9) << g;
    EXPECT_NEAR(rings[1].centre.y, places[2].y, 1e-9) << g;
    EXPECT_NEAR(rings[1].radius, 40 + g / 2, 1e-9) << g;
    EXPECT_NEAR(ExtentsOf(head).max.z, height1 + height2, 1e-9);
  }
  // A radius is the diameter cut to a whole number, halved as a whole number.
  const Body odd = BuiltBy(12, 0, [&](MvAcisModeler& m) {
    m.MakeVerticalSuctionHead(160, 125.9, 0, 0, 0, height1, height2, width);
  });
  const std::vector<Ring> rings = NozzleEnds(odd, -height1, {places[0]});
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_NEAR(rings[0].radius, 62, 1e-9);
}

TEST(MvTapShapes, SlantedSuctionHeadNozzlesLeanOutwards) {
  const double width = 400, height1 = 100, height2 = 150, slope = std::sin(kPi / 4);
  const Body head = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) {
    m.MakeSuctionHead(160, 100, 0, 80, 0, height1, height2, width);
  });
  // The nozzle at 0 degrees: from its foot at (width/4, 0, slope · height2/2) height1
  // outwards and slope · height1 down, where its end ring lies alone, below the hood.
  const Point3d tip(width / 4 + height1, 0, slope * height2 / 2 - slope * height1);
  const auto [centre, count] = body_test::CentroidOf(head, [&](const Point3d& p) { return p.x > 165 && p.z < 30; });
  EXPECT_EQ(count, kFacets);
  EXPECT_NEAR((centre - tip).length(), 0, 1e-6);
}

}  // namespace
