// The rectangular shapes: bends, transitions and reducer hulls, tees, roof transitions
// and the boxes, checked on where their faces lie and on their volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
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
using body_test::HasVertex;
using body_test::PrismVolume;

constexpr double kPi = std::numbers::pi;
// Sixteen facets put ring vertices on the axes and at 45 degrees, so extents across a circle equal
// its diameter and the fillet corners in the tee test can be named exactly.
constexpr int kFacets = 16;

// Keeps the order of the body's own vertex list. The bend tests index into it to find the end ring
// first and the start ring last, so sorting or merging points here would break them.
std::vector<Point3d> Vertices(const Body& body) {
  std::vector<Point3d> points;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) points.push_back(v->point());
  return points;
}

// --- hulls and transitions ---

TEST(MvRectShapes, ReducerHullRoundsItsOffsetsToWholeUnitsAndTheAddedHullDoesNot) {
  const double H1 = 100, W1 = 200, H2 = 60, W2 = 120, L = 300;
  // The two halves pin rounding away from zero in both signs; rounding to even would give 2 and
  // -2. The third pair shows that 2.4 goes down.
  for (auto [given, used] : {std::pair{2.5, 3.0}, {-2.5, -3.0}, {2.4, 2.0}}) {
    const Body made = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectReducerHull(H1, W1, H2, W2, given, given, L); });
    // The hull is centred on the origin with corners only at its two ends, so x > 0 picks the
    // second rectangle alone.
    const auto second = ExtentsOf(made, [&](const Point3d& p) { return p.x > 0; });
    // The first offset is measured down from the first rectangle's top edge, the second inwards
    // from its -Y side. For 2.5 used as 3 that gives a top at 50 - 3 = 47 and a side at -100 + 3 =
    // -97.
    EXPECT_NEAR(second.max.z, H1 / 2 - used, 1e-9) << given;
    EXPECT_NEAR(second.min.y, -W1 / 2 + used, 1e-9) << given;
  }
  const Body added = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.AddRectReducerHull(H1, W1, H2, W2, 2.5, 2.5, L, 40); });
  // The added hull starts at x = 40 instead of being centred, so its middle, which separates the
  // two rectangles, is 40 + 150 = 190.
  const auto second = ExtentsOf(added, [&](const Point3d& p) { return p.x > 40 + L / 2; });
  EXPECT_NEAR(second.max.z, H1 / 2 - 2.5, 1e-9);
  EXPECT_NEAR(second.min.y, -W1 / 2 + 2.5, 1e-9);
  ExpectExtents(added, Point3d(40, -W1 / 2, -H1 / 2), Point3d(40 + L, W1 / 2, H1 / 2));
}

TEST(MvRectShapes, ReducerHullHasThePrismatoidVolume) {
  // (H1, W1, H2, W2, T, S, L)
  const std::vector<std::tuple<double, double, double, double, double, double, double>> cases = {
      {100, 200, 100, 200, 0, 0, 300}, {100, 200, 60, 120, 10, 20, 300}, {50, 80, 120, 40, -30, 60, 500}};
  for (auto [H1, W1, H2, W2, T, S, L] : cases) {
    const Body hull = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectReducerHull(H1, W1, H2, W2, T, S, L); });
    // The section halfway along has the mean height and mean width, wherever the offsets push the
    // second rectangle; T and S therefore do not enter the volume. For the second case it is 80 ×
    // 160 = 12800, and the volume is 50 × (20000 + 7200 + 51200) = 3,920,000.
    const double mid = (H1 + H2) / 2 * (W1 + W2) / 2;
    EXPECT_NEAR(hull.volume(), L / 6 * (H1 * W1 + H2 * W2 + 4 * mid), 1e-6) << H2 << " " << W2;
  }
  // Equal rectangles without offsets: the box of length L centred on the origin.
  ExpectExtents(BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeRectReducerHull(100, 200, 100, 200, 0, 0, 300); }),
                Point3d(-150, -100, -50), Point3d(150, 100, 50));
}

TEST(MvRectShapes, TransitionRunsFromTheRectangleToTheSetOffCircle) {
  const double H = 100, W = 200, D = 80, L = 300;
  const Body centred = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectCircTransition(H, W, D, L); });
  // The eccentric offsets locate the circle's centre from the top edge and from the -Y side, so
  // half the height and half the width bring it back onto the axis.
  ExpectSameBody(BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeEccRectCircTransition(H, W, D, H / 2, W / 2, L); }),
                 centred, "centred eccentric transition");
  ExpectExtents(centred, Point3d(-L / 2, -W / 2, -H / 2), Point3d(L / 2, W / 2, H / 2));
  const Body ecc = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeEccRectCircTransition(H, W, D, 30, 50, L); });
  const auto circle = ExtentsOf(ecc, [&](const Point3d& p) { return p.x > 0; });
  EXPECT_NEAR(circle.min.x, L / 2, 1e-9);
  // With offsets 30 and 50 the centre lies at z = 50 - 30 = 20 and y = -100 + 50 = -50, which puts
  // the circle's top at 20 + 40 = 60.
  EXPECT_NEAR(circle.max.z, H / 2 - 30 + D / 2, 1e-9);
  EXPECT_NEAR((circle.min.y + circle.max.y) / 2, -W / 2 + 50, 1e-9);
}

// --- bends ---

TEST(MvRectShapes, BendReadsTheModelersRingOrder) {
  const double H = 100, W = 200, K = 400, F = kPi / 2;
  const Body bend = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectBend(H, W, W, K, 0, F, 0); });
  const std::vector<Point3d> v = Vertices(bend);
  // Both rings of four are indexed below, one from each end of the list, so fewer than eight
  // vertices must stop the test here.
  ASSERT_GE(v.size(), 8u);
  const size_t n = v.size();
  // The start ring last: outer top, inner top, inner bottom, outer bottom, on y = 0.
  const Point3d start[4] = {{W, 0, H / 2}, {0, 0, H / 2}, {0, 0, -H / 2}, {W, 0, -H / 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR((v[n - 4 + i] - start[i]).length(), 0, 1e-7) << i;
  }
  // The end ring first, close to x = −(ρ − W/2), the 0.00001 off the angle keeping it
  // just short of a right angle.
  const double rho = K / std::tan((F - 0.00001) / 2);
  // Each pair holds y and z of an end corner. After almost a quarter turn the radii of the outer
  // and inner walls, about 500 and 300, have become y.
  const double end[4][3] = {{rho + W / 2, H / 2}, {rho - W / 2, H / 2}, {rho - W / 2, -H / 2}, {rho + W / 2, -H / 2}};
  for (int i = 0; i < 4; ++i) {
    // The angle falls short by 0.00001, which moves a corner at radius r by about r · 0.00001 in
    // x. The tolerance is twice that for the outer wall, about 0.01.
    EXPECT_NEAR(v[i].x, -(rho - W / 2), (rho + W / 2) * 2e-5) << i;
    EXPECT_NEAR(v[i].y, end[i][0], 1e-3) << i;
    EXPECT_NEAR(v[i].z, end[i][1], 1e-9) << i;
  }
  EXPECT_TRUE(bend.isValid());
}

TEST(MvRectShapes, BendStraightsAndTaper) {
  const double H = 100, W = 200, K = 400, F = kPi / 2, S0 = 50, S1 = 70;
  auto bend = [&](double W0) {
    return BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectBend(H, W, W0, K, S0, F, S1); });
  };
  const Body plain = bend(W);
  // A start width that differs from W by only 0.000005 must not trigger the taper, so the result
  // has to match the plain bend.
  ExpectSameBody(bend(W + 0.000005), plain, "width within the taper tolerance");
  const std::vector<Point3d> v = Vertices(plain);
  const double theta = F - 0.00001, rho = K / std::tan(theta / 2);
  // The end ring carries the end straight, every other ring but the start the start one.
  EXPECT_NEAR(v[1].x, (rho - W / 2) * std::cos(theta) - (rho - W / 2) - std::sin(theta) * S1, 1e-7);
  // Vertex 1 is the inner top corner of the end ring. It lies on the inner radius rho - W/2, is
  // lifted by the start straight, and is then moved by S1 along the end direction (-sin theta, cos
  // theta).
  EXPECT_NEAR(v[1].y, (rho - W / 2) * std::sin(theta) + S0 + std::cos(theta) * S1, 1e-7);
  // The bound leaves out the four corners of the start ring, which lie on y = 0. Adding 4 on the
  // left avoids an unsigned subtraction.
  for (size_t i = 0; i + 4 < v.size(); ++i) EXPECT_GE(v[i].y, S0 - 1e-9) << i;

  // The taper widens the start only outwards: the inner edge stays at x = 0 and the outer one goes
  // from 200 to 300.
  const Body tapered = bend(300);
  const auto startFace = ExtentsOf(tapered, [](const Point3d& p) { return std::fabs(p.y) < 1e-9; });
  EXPECT_NEAR(startFace.min.x, 0, 1e-9);
  EXPECT_NEAR(startFace.max.x, 300, 1e-9);
  const std::vector<Point3d> t = Vertices(tapered);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR((t[i] - v[i]).length(), 0, 1e-9) << "end ring keeps width W";
  EXPECT_TRUE(tapered.isValid());
}

TEST(MvRectShapes, TooTightABendGetsASharpInnerCornerAndKeepsItsOuterEdge) {
  // A centreline radius of 50 is less than half the width of 100, so the inner wall's radius rho -
  // W/2 would be -50.
  const double H = 100, W = 200, F = kPi / 2, rho = W / 4;
  // Inverts the radius formula, including the 0.00001 taken off the angle, so that the bend is
  // built with exactly this rho.
  const double K = rho * std::tan((F - 0.00001) / 2);
  const Body bend = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectBend(H, W, W, K, 30, F, 0); });
  const auto startFace = ExtentsOf(bend, [](const Point3d& p) { return std::fabs(p.y) < 1e-9; });
  // The inner edge moves from 0 to the bend's centre at W/2 - rho = 50, while the outer edge stays
  // at 200. Both carry a further shift of 0.0002, far above the tolerance, so it has to appear in
  // the expected values.
  EXPECT_NEAR(startFace.min.x, W / 4 + 0.0002, 1e-7);
  EXPECT_NEAR(startFace.max.x, W + 0.0002, 1e-7);
}

TEST(MvRectShapes, RightAngleMitreBendRunsThroughItsMitre) {
  const double H = 100, W = 200, K = 300, S0 = 50;
  const Body bend = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectMitreBend(H, W, W, K, S0, kPi / 2); });
  // K reaches from the start straight to the crossing of the centrelines, so the mitre runs from
  // the inner corner at y = 300 - 100 + 50 = 250 to the outer one at 300 + 100 + 50 = 450.
  EXPECT_TRUE(HasVertex(bend, Point3d(0, K - W / 2 + S0, H / 2)));
  EXPECT_TRUE(HasVertex(bend, Point3d(W, K + W / 2 + S0, -H / 2)));
  ExpectExtents(bend, Point3d(W / 2 - K, 0, -H / 2), Point3d(W, K + W / 2 + S0, H / 2), 1e-7);
  // Start leg 200 × (250 + 450)/2, end leg (200 + 400)/2 × 200.
  EXPECT_NEAR(bend.volume(), (70000.0 + 60000.0) * H, 1e-3);

  // This variant takes its leg lengths, 50 and 80, along the inner edge, with no K. The outer
  // edges are longer by W, so the area is 200 × (50 + 250) / 2 + (80 + 280) / 2 × 200 = 66000.
  const Body right = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRightAngleMitreBend(H, W, S0, 80); });
  ExpectExtents(right, Point3d(-80, 0, -H / 2), Point3d(W, S0 + W, H / 2));
  EXPECT_NEAR(right.volume(), (W * (S0 + S0 + W) / 2 + (80 + 80 + W) / 2 * W) * H, 1e-3);
}

// The search as a plain loop of unit steps, for comparison.
double UnitStepLengthening(double H0, double V, double L, double S0, double S1) {
  double s = 0, x = 0, before = 0;
  // The test is strict, so a bend no longer than its two straights never enters the loop and
  // yields 0. On leaving, s belongs to the first x that no longer fits, which is why the value
  // before it is returned.
  while (L > x + S0 + S1 + s) {
    before = s;
    // Stepping before the division keeps x at 1 or more, so |V| / x is defined. A V of zero gives
    // an angle of zero and no lengthening.
    x += 1;
    s = H0 * std::tan(std::atan(std::fabs(V) / x) / 2);
  }
  return before;
}

TEST(MvRectShapes, SBendSearchStopsWhereTheUnitStepLoopStops) {
  // (H0, V, L) with straights of 30 each.
  const std::vector<std::tuple<double, double, double>> cases = {
      {100, 50, 500},  {100, -200, 1000}, {300, 400, 2000}, {50, 0, 400},      {100, 100, 50},
      {200, 300, 250}, {100, 100, 161},   {100, 100, 160},  {400, -1000, 700}, {100, 1e6, 3000}};
  // The cases at 160 and 161 sit on either side of a threshold. With H0 = V = 100, x + s equals
  // sqrt(x² + 10000): for 160 the room of 100 is already exceeded at x = 1, giving 0, while for
  // 161 the room of 101 lasts up to x = 14, giving about 86.97.
  for (auto [H0, V, L] : cases) {
    EXPECT_DOUBLE_EQ(MvAcisModeler::SBendLengthening(H0, V, L, 30, 30, 1), UnitStepLengthening(H0, V, L, 30, 30))
        << H0 << " " << V << " " << L;
  }
  EXPECT_EQ(MvAcisModeler::SBendLengthening(100, 0, 1000, 30, 30, 1), 0);
  EXPECT_EQ(MvAcisModeler::SBendLengthening(100, 200, 60, 30, 30, 1), 0);
  // Returns at once however long the bend.
  EXPECT_GT(MvAcisModeler::SBendLengthening(100, 200, 1e12, 30, 30, 1), 0);
}

TEST(MvRectShapes, SBendLengthensOneStraightOfEachEnd) {
  const double H0 = 100, W = 200, L = 800, S0 = 30, S1 = 40, H1 = 80;
  // Without a rise and with equal heights the bend is a plain box, which fixes its centring before
  // the corners are checked.
  const Body level = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectSBend(H0, W, 0, L, S0, S1, H0); });
  ExpectExtents(level, Point3d(-L / 2, -W / 2, -H0 / 2), Point3d(L / 2, W / 2, H0 / 2));
  EXPECT_NEAR(level.volume(), L * W * H0, 1e-3);
  const double V = 200, extra = MvAcisModeler::SBendLengthening(H0, V, L, S0, S1, 1);
  // With a lengthening of zero the corner checks below could not tell the lengthened edge from the
  // other one.
  ASSERT_GT(extra, 0);
  const Body up = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectSBend(H0, W, V, L, S0, S1, H1); });
  // The edge on the outside of each bend is the lengthened one: rising, that is the bottom at the
  // start and the top at the end, and falling, the reverse. The end's top is V above the start's,
  // and a different end height H1 is taken off its bottom.
  EXPECT_TRUE(HasVertex(up, Point3d(-L / 2 + S0, W / 2, -V / 2 + H0 / 2)));
  EXPECT_TRUE(HasVertex(up, Point3d(-L / 2 + S0 + extra, W / 2, -V / 2 - H0 / 2)));
  EXPECT_TRUE(HasVertex(up, Point3d(L / 2 - S1 - extra, -W / 2, V / 2 + H0 / 2)));
  EXPECT_TRUE(HasVertex(up, Point3d(L / 2 - S1, -W / 2, V / 2 + H0 / 2 - H1)));
  const Body down = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectSBend(H0, W, -V, L, S0, S1, H1); });
  EXPECT_TRUE(HasVertex(down, Point3d(-L / 2 + S0 + extra, W / 2, V / 2 + H0 / 2)));
  EXPECT_TRUE(HasVertex(down, Point3d(L / 2 - S1 - extra, -W / 2, -V / 2 + H0 / 2 - H1)));
  // Not longer than its straights: exactly S0 and S1, whether they meet or overlap.
  for (double length : {S0 + S1, S0 + S1 - 10}) {
    const Body shortBend = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectSBend(H0, W, V, length, S0, S1, H1); });
    EXPECT_TRUE(HasVertex(shortBend, Point3d(-length / 2 + S0, W / 2, -V / 2 - H0 / 2))) << length;
    EXPECT_TRUE(HasVertex(shortBend, Point3d(length / 2 - S1, W / 2, V / 2 + H0 / 2))) << length;
  }
}

// --- tees, roofs and boxes ---

TEST(MvRectShapes, TeeFilletsItsInnerCorners) {
  const double Wi = 300, Wb = 200, Wo = 250, Ht = 100, Li = 150, Lo = 120, Lb = 80;
  // Inlet, middle and outlet boxes are flush at y = Wi/2. The branch length Lb counts from the
  // outlet's lower edge, so the middle box is Wo + Lb = 330 deep and ends at y = -180. The areas
  // are 45000 + 66000 + 30000 = 141000.
  const double boxes = (Li * Wi + Wb * (Wo + Lb) + Lo * Wo) * Ht;
  const Body plain = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectTee(Wi, Wb, Wo, Ht, Li, Lo, Lb, 0); });
  EXPECT_NEAR(plain.volume(), boxes, 1e-3);
  ExpectExtents(plain, Point3d(-Wb / 2 - Li, Wi / 2 - Wo - Lb, -Ht / 2), Point3d(Wb / 2 + Lo, Wi / 2, Ht / 2));

  const double R = 20;
  const Body filleted = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectTee(Wi, Wb, Wo, Ht, Li, Lo, Lb, R); });
  // Each fillet is the square less the faceted quarter disc.
  const double quarter = PrismVolume(kFacets, R, Ht) / 4;
  EXPECT_NEAR(filleted.volume(), boxes + 2 * (R * R * Ht - quarter), 1e-3);
  // Each fillet's disc is centred R away from both walls, at (-120, -170) on the inlet side and
  // (120, -120) on the outlet side. Its vertex at 45 degrees towards the corner is about 14.14
  // from the centre in x and y, for example (-105.86, -155.86).
  const double c = R * std::cos(kPi / 4);
  EXPECT_TRUE(HasVertex(filleted, Point3d(-Wb / 2 - R + c, -Wi / 2 - R + c, Ht / 2)));
  EXPECT_TRUE(HasVertex(filleted, Point3d(Wb / 2 + R - c, Wi / 2 - Wo - R + c, Ht / 2)));
  EXPECT_TRUE(filleted.isValid());

  ExpectSameBody(BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectOffsetTee(Wi, Wb, Wo, Ht, Li, Lo, Lb, R, 0); }),
                 filleted, "offset tee without offset");
  const Body raised = BuiltBy(kFacets, 0, [&](MvAcisModeler& m) { m.MakeRectOffsetTee(Wi, Wb, Wo, Ht, Li, Lo, Lb, 0, 40); });
  // The plane just beyond the branch wall leaves only the corners of the outlet's end face. The
  // offset lifts that face by 40, from -100..150 to -60..190.
  const auto outlet = ExtentsOf(raised, [&](const Point3d& p) { return p.x > Wb / 2 + 1; });
  EXPECT_NEAR(outlet.min.y, Wi / 2 + 40 - Wo, 1e-9);
  EXPECT_NEAR(outlet.max.y, Wi / 2 + 40, 1e-9);
}

// At every resolution, also where the ring does not pass through the square's corner
// (facets no multiple of 4), each fillet is the square less what the faceted disc covers
// of it: no less than the exact quarter disc leaves, no more than an inscribed polygon's
// share of it leaves.
TEST(MvRectShapes, TeeFilletsAtEveryResolution) {
  const double Wi = 300, Wb = 200, Wo = 250, Ht = 100, Li = 150, Lo = 120, Lb = 80, R = 20;
  const double boxes = (Li * Wi + Wb * (Wo + Lb) + Lo * Wo) * Ht;
  // The range covers each remainder of the facet count by 4, so rings that miss the axes or the
  // diagonal are built too.
  for (int facets = 4; facets <= 13; ++facets) {
    const Body tee = BuiltBy(facets, 0, [&](MvAcisModeler& m) { m.MakeRectTee(Wi, Wb, Wo, Ht, Li, Lo, Lb, R); });
    ASSERT_TRUE(tee.isValid()) << facets;
    // The surplus over the three boxes belongs to two equal-sized corner squares, so halving it
    // and dividing by the height gives the area of one fillet.
    const double fillet = (tee.volume() - boxes) / 2 / Ht;
    // The area of an inscribed regular polygon as a share of its circle. For 4 facets it is 0.637,
    // so the fillet has to lie between about 85.8 and 202; the factor 0.99 allows for a quarter
    // that covers slightly less than its even share.
    const double inscribed = facets / (2 * kPi) * std::sin(2 * kPi / facets);
    EXPECT_GT(fillet, R * R * (1 - kPi / 4) - 1e-6) << facets;
    EXPECT_LT(fillet, R * R * (1 - 0.99 * inscribed * kPi / 4)) << facets;
  }
}

TEST(MvRectShapes, RectRoofTransitionIsATubeWithItsPlate) {
  const double Wd = 400, Hd = 300, Ln = 1000, Dp = 200;
  // The tube's wall is 50 thick on each side, so the outer section is 500 × 400 around an opening
  // of 400 × 300.
  const double tube = ((Wd + 100) * (Hd + 100) - Wd * Hd) * Ln;
  MvAcisModeler modeler;
  modeler.omitAccessories = true;
  modeler.MakeRectRoofTransition(Wd, Hd, Ln, Dp, 0);
  EXPECT_NEAR(modeler.body.volume(), tube, 1e-3);
  ExpectExtents(modeler.body, Point3d(-250, -200, -Ln / 2), Point3d(250, 200, Ln / 2));

  modeler.omitAccessories = false;
  modeler.MakeRectRoofTransition(Wd, Hd, Ln, Dp, 0);
  // Points more than 1 beyond the tube's outer wall can only belong to the plate. It is 5 thick,
  // starts Dp below the upper end and reaches 200 past the wall.
  const auto plate = ExtentsOf(modeler.body, [&](const Point3d& p) { return std::fabs(p.x) > Wd / 2 + 50 + 1; });
  EXPECT_NEAR(plate.min.z, Ln / 2 - Dp, 1e-9);
  EXPECT_NEAR(plate.max.z, Ln / 2 - Dp + 5, 1e-9);
  EXPECT_NEAR(plate.max.x, Wd / 2 + 250, 1e-9);
  EXPECT_NEAR(plate.max.y, Hd / 2 + 250, 1e-9);

  // Near a right angle the plate, whose margin has no bound there, is left out.
  modeler.MakeRectRoofTransition(Wd, Hd, Ln, Dp, 89.99 * kPi / 180);
  // Matching the bare tube also shows that a build replaces the modeler's body, since the call
  // before this one left a plate in it.
  EXPECT_NEAR(modeler.body.volume(), tube, 1e-3);
  modeler.MakeRectRoofTransition(Wd, Hd, Ln, Dp, 30 * kPi / 180);
  EXPECT_GT(modeler.body.volume(), tube);
}

TEST(MvRectShapes, CircRoofTransitionBuildsUngrownAndNothingInTheInnerPasses) {
  const double Do = 300, Di = 250, Ln = 1000, Dp = 200;
  auto roof = [&](double offset, double inner, bool omit) {
    return BuiltBy(kFacets, offset, [&](MvAcisModeler& m) {
      m.omitAccessories = omit;
      m.MakeCircRoofTransition(Do, inner, Ln, Dp, 0.3);
    });
  };
  // An inner diameter equal to the outer one gives a solid cylinder, not an empty tube.
  EXPECT_NEAR(roof(0, Do, true).volume(), PrismVolume(kFacets, Do / 2, Ln), 1e-3);
  EXPECT_NEAR(roof(0, Di, true).volume(), PrismVolume(kFacets, Do / 2, Ln) - PrismVolume(kFacets, Di / 2, Ln), 1e-3);
  const Body plain = roof(0, Di, false);
  EXPECT_GT(plain.volume(), PrismVolume(kFacets, Do / 2, Ln) - PrismVolume(kFacets, Di / 2, Ln));
  // Unlike shapes that grow with the size offset, this one must come out the same at an offset of
  // 10 as at 0.
  ExpectSameBody(roof(10, Di, false), plain, "insulation pass");

  MvAcisModeler modeler;
  modeler.sizeOffset = -1;
  // A marker body of volume 1 × 2 × 3 = 6; if the roof transition built or cleared anything at the
  // negative offset, that volume would change.
  modeler.MakeCenteredBox(1, 2, 3, AcGeMatrix3d::kIdentity);
  modeler.MakeCircRoofTransition(Do, Di, Ln, Dp, 0.3);
  EXPECT_NEAR(modeler.body.volume(), 6, 1e-12) << "left as it was";

  modeler.sizeOffset = 0;
  modeler.MakeCircRoofTransition(Do, Do, Ln, Dp, 89.99 * kPi / 180);
  // This modeler was not set up through BuiltBy, so the expected prism uses its own resolution
  // instead of kFacets.
  EXPECT_NEAR(modeler.body.volume(), PrismVolume(modeler.resolution, Do / 2, Ln), 1e-3);
}

TEST(MvRectShapes, CombineBoxUnitesSubtractsOrLeavesTheTarget) {
  MvAcisModeler modeler;
  Body target = Body::box(Point3d(-100, -100, -100), Vector3d(200, 200, 200));
  const double whole = target.volume();
  // Centres the box on the target's face at x = 100, so half of it, 40 × 40 × 20, sticks out and
  // only that half adds volume.
  AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
  modeler.CombineBox(target, 40, 40, 40, 2, moved);
  // Operation 2 must not touch the target at all, hence the exact comparison; 0 unites and 1
  // subtracts.
  EXPECT_EQ(target.volume(), whole);
  modeler.CombineBox(target, 40, 40, 40, 0, moved);
  EXPECT_NEAR(target.volume(), whole + 40 * 40 * 20, 1e-6);
  // At the origin the box lies wholly inside the target, so its full 64000 is removed as an inner
  // cavity.
  modeler.CombineBox(target, 40, 40, 40, 1, AcGeMatrix3d::kIdentity);
  EXPECT_NEAR(target.volume(), whole + 40 * 40 * 20 - 40 * 40 * 40, 1e-6);
}

TEST(MvRectShapes, SurplusBodyIsThreeBoxesAlongX) {
  const Body surplus = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeRectSurplusBody(240, 140, 200, 100, 500, 10); });
  ExpectExtents(surplus, Point3d(-9.9999, -120, -70), Point3d(509.9999, 120, 70), 1e-7);
  // The overall length is 519.9998 instead of 520, because the boxes overlap by 0.0002 in total.
  // The overlap has the middle's section of 200 × 100 and must be counted once, which takes 4 off
  // the sum.
  EXPECT_NEAR(surplus.volume(), 2 * 10 * 240 * 140 + 500 * 200 * 100 - 2 * 0.0001 * 200 * 100, 1e-3);
  // With end plates of zero thickness only the middle box is left, shifted by 0.0001 along X.
  const Body middle = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeRectSurplusBody(240, 140, 200, 100, 500, 0); });
  ExpectExtents(middle, Point3d(0.0001, -100, -50), Point3d(500.0001, 100, 50), 1e-7);
  EXPECT_NEAR(middle.volume(), 500 * 200 * 100, 1e-3);
}

TEST(MvRectShapes, SimpleTerminalIsABoxWithASpigot) {
  const Body terminal = BuiltBy(kFacets, 0, [](MvAcisModeler& m) { m.MakeSimpleTerminalBody(100, 50, 300, 200, 400); });
  ExpectExtents(terminal, Point3d(-250, -150, -100), Point3d(200, 150, 100), 1e-7);
  // The box spans x = -200 to 200, so the filter keeps only the spigot's free end at -250, whose
  // width in y is its diameter of 100.
  const auto spigot = ExtentsOf(terminal, [](const Point3d& p) { return p.x < -200 - 1e-6; });
  EXPECT_NEAR(spigot.max.y - spigot.min.y, 100, 1e-7);
  EXPECT_NEAR(terminal.volume(), 400.0 * 300 * 200 + PrismVolume(kFacets, 50, 50), 1e-3);
}

}  // namespace
