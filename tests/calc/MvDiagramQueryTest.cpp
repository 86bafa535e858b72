/*
 * Checks what the plain and the standard diagram answer to pressure, position, flow range and
 * sound queries, often side by side because their rules differ. Setters fill curves keyed by
 * damper position; queries evaluate a curve's law, pressure = k · flow^n, or its point lists, and
 * pick or interpolate between positions. In the standard diagram the ascending flag decides which
 * end counts as the open curve and from which end the positions are walked. The setters leave that
 * flag alone, so a test that needs another order calls InitializeCurveOrder or sets it through
 * Ordered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/MvDiagram.h"
#include "calc/MvStandardDiagram.h"

namespace {

// Gives the tests the one state no public operation sets directly.
template <class Base>
class Ordered : public Base {
 public:
  // The this-> is required: the base depends on the template parameter, so a bare name would not
  // be looked up in it. No pressures are compared, so the flag may contradict the curves, which
  // the descending tests make use of.
  void SetAscending(bool value) { this->ascending = value; }
};

// Positions 0 and 90 with pressures 20 and 60 at flow 10, levels 40 and 60 there.
template <class Base>
Ordered<Base> TwoCurves() {
  Ordered<Base> d;
  d.SetPressure(0, 2.0, 1.0);
  d.SetPressure(90, 6.0, 1.0);
  d.SetSound(0, {10.0}, {40.0});
  d.SetSound(90, {10.0}, {60.0});
  return d;
}

constexpr double kFlow = 10.0;

TEST(MvDiagramRegAnalyze, FitsThePowerLawThroughTwoPoints) {
  struct Case {
    double q1, p1, q2, p2, k, n;
  };
  // For two distinct flows n = log(50/20) / log(100/10) = 0.398 and k = 20 / 10^n = 8. Equal flows
  // give no slope, so n becomes 2 and k goes through the geometric mean: √1200 / 50² = 0.01386. A
  // flow of 0 has its logarithm taken as 0, so k is the first pressure, 10, and n = log(40/10) /
  // 2.
  const Case cases[] = {{10, 20, 100, 50, 8.0, std::log10(2.5)},
                        {50, 30, 50, 40, std::sqrt(30.0 * 40.0) / 2500.0, 2.0},
                        {0, 10, 100, 40, 10.0, std::log10(2.0)}};
  for (const Case& c : cases) {
    double k = 0, n = 0;
    MvDiagram::RegAnalyze(c.q1, c.p1, c.q2, c.p2, &k, &n);
    EXPECT_NEAR(k, c.k, 1e-9) << c.q1 << "," << c.p1;
    EXPECT_NEAR(n, c.n, 1e-9) << c.q1 << "," << c.p1;
  }
  double k = 0, n = 0;
  MvDiagram::RegAnalyze(10, 20, 100, 50, &k, &n);
  EXPECT_NEAR(n, 0.39794, 5e-6);
  MvDiagram::RegAnalyze(50, 30, 50, 40, &k, &n);
  EXPECT_NEAR(k, 0.013856, 5e-7);
}

TEST(MvDiagramPressure, LawIsHeldAtTheLimit) {
  const MvDiagram d;
  EXPECT_DOUBLE_EQ(d.GetPressure(10, 2, 2), 200.0);
  // 3 · 30² = 2700 is still under the limit of 3000, while 3000 · 10 = 30000 is held at it.
  EXPECT_EQ(d.GetPressure(30, 3, 2), 2700.0);
  EXPECT_EQ(d.GetPressure(1, 3000, 1), 3000.0);
  EXPECT_EQ(d.GetPressure(10, 3000, 1), 3000.0);
}

// One pressure at flow 10 with the answers expected for it. The damperPosition value is for the
// standard diagram; the plain one answers 0 to that query.
struct ScanCase {
  double pressure;
  int angle;
  double damperPosition;
  int closest;
  double closestPressure;
};

class MvDiagramPositionScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MvDiagramPositionScan, InterpolatesBetweenTheNeighbouringCurves) {
  const ScanCase& c = GetParam();
  const auto std = TwoCurves<MvStandardDiagram>();
  const auto plain = TwoCurves<MvDiagram>();
  for (const MvDiagram* d : {static_cast<const MvDiagram*>(&std), static_cast<const MvDiagram*>(&plain)}) {
    EXPECT_EQ(d->GetAngle(kFlow, c.pressure), c.angle);
    double out = -1;
    EXPECT_EQ(d->GetClosestPosition(kFlow, c.pressure, out), c.closest);
    EXPECT_DOUBLE_EQ(out, c.closestPressure);
  }
  EXPECT_DOUBLE_EQ(std.GetDamperPosition(kFlow, c.pressure), c.damperPosition);
  EXPECT_EQ(plain.GetDamperPosition(kFlow, c.pressure), 0.0);
}

// At 30 the position is 90 · (30 - 20) / (60 - 20) = 22.5, and GetAngle drops the fraction. At 40
// both curves are 20 away and position 90 wins the tie. Pressures outside 20 to 60 get the end
// position.
INSTANTIATE_TEST_SUITE_P(Cases, MvDiagramPositionScan,
                         ::testing::Values(ScanCase{30, 22, 22.5, 0, 20},
                                           ScanCase{40, 45, 45, 90, 60},
                                           ScanCase{10, 0, 0, 0, 20},
                                           ScanCase{70, 90, 90, 90, 60}));

TEST(MvDiagramPositionScan, DescendingWalksTheHighestPositionFirst) {
  auto d = TwoCurves<MvStandardDiagram>();
  // The walk now starts at position 90, whose 60 already exceeds the wanted 30, so it ends there,
  // as a pressure of 10 ends at position 0 when ascending. Even the closest position is 90,
  // although 20 lies nearer to 30 than 60 does.
  d.SetAscending(false);
  double out = 0;
  EXPECT_EQ(d.GetAngle(kFlow, 30), 90);
  EXPECT_EQ(d.GetDamperPosition(kFlow, 30), 90.0);
  EXPECT_EQ(d.GetClosestPosition(kFlow, 30, out), 90);
  EXPECT_EQ(out, 60.0);
}

TEST(MvDiagramPositionScan, EmptyDiagramAnswersZero) {
  const MvStandardDiagram d;
  // Starting from -1 shows that out is set to 0 even without curves.
  double out = -1;
  EXPECT_EQ(d.GetAngle(kFlow, 30), 0);
  EXPECT_EQ(d.GetDamperPosition(kFlow, 30), 0.0);
  EXPECT_EQ(d.GetClosestPosition(kFlow, 30, out), 0);
  EXPECT_EQ(out, 0.0);
}

TEST(MvDiagramPressureRange, PlainUsesEndPositionsStandardTheLargest) {
  Ordered<MvStandardDiagram> std;
  MvDiagram plain;
  for (MvDiagram* d : {static_cast<MvDiagram*>(&std), &plain}) {
    EXPECT_EQ(d->MinPressure(10), 0.0);
    EXPECT_EQ(d->MaxPressure(10), 0.0);
    d->SetPressure(0, 1.0, 2.0);   // crosses the other law near flow 50
    d->SetPressure(90, 50.0, 1.0);
    // The two-argument form answers 0 although curves now exist.
    EXPECT_EQ(d->MinPressure(10, 1), 0.0);
    EXPECT_EQ(d->MaxPressure(10, 1), 0.0);
  }
  EXPECT_DOUBLE_EQ(std.MaxPressure(10), 500.0);
  // Past the crossing the laws give 52² = 2704 and 50 · 52 = 2600, so the largest now comes from
  // position 0. At 80 both laws exceed 3000 and the limit is answered.
  EXPECT_DOUBLE_EQ(std.MaxPressure(52), 2704.0);
  EXPECT_DOUBLE_EQ(std.MaxPressure(80), 3000.0);
  // The plain diagram takes its maximum from position 90 and its minimum from position 0 without
  // comparing them, so past the crossing the minimum is the larger of the two.
  EXPECT_DOUBLE_EQ(plain.MaxPressure(52), 2600.0);
  EXPECT_DOUBLE_EQ(plain.MinPressure(52), 2704.0);
  EXPECT_DOUBLE_EQ(std.MinPressure(10), 100.0);
  std.SetAscending(false);
  EXPECT_DOUBLE_EQ(std.MinPressure(10), 500.0);  // the open curve is now position 90
}

TEST(MvDiagramFlowRange, FromPressurePointsOrFromTheLaw) {
  MvStandardDiagram d;
  EXPECT_EQ(d.MinFlow(), 0.0);
  EXPECT_EQ(d.MaxFlowClosedDamper(), 0.0);
  // A single curve is both the first and the last position, so it answers for the open and the
  // closed damper alike.
  d.SetPressureData(0, {5.0, 50.0}, {1.0, 100.0});
  EXPECT_EQ(d.MinFlow(), 5.0);
  EXPECT_EQ(d.MaxFlow(), 50.0);
  EXPECT_EQ(d.MaxFlowOpenDamper(), 50.0);
  EXPECT_EQ(d.MinFlowClosedDamper(), 5.0);

  MvStandardDiagram law;
  law.SetPressure(0, 0.1, 2.0);
  // Without points the range comes from inverting the law: 0.1 · 10² = 10 and 0.1 · 2000 = 200, so
  // the ends are the flows at pressures 10 and 200.
  EXPECT_NEAR(law.MinFlow(), 10.0, 1e-12);
  EXPECT_NEAR(law.MaxFlow(), std::sqrt(2000.0), 1e-12);
  law.SetPressure(90, 0.0, 2.0);  // no positive k: no range from the law
  // The maximum now comes from position 90, whose k of 0 cannot be inverted; position 0 still
  // answers for the open damper.
  EXPECT_EQ(law.MaxFlow(), 0.0);
  EXPECT_NEAR(law.MinFlowOpenDamper(), 10.0, 1e-12);
  EXPECT_EQ(law.MinFlowClosedDamper(), 0.0);
}

TEST(MvDiagramFixedPosition, NearestCurveFlowAtThePressure) {
  MvStandardDiagram d;
  double out = -1;
  EXPECT_FALSE(d.GetClosestFixedPositionFlow(20, 120, out));
  EXPECT_EQ(out, 0.0);
  d.SetPressure(0, 0.01, 1.0);    // reaches 120 at 12000, that is 12
  d.SetPressure(90, 0.004, 1.0);  // reaches 120 at 30000, that is 30
  EXPECT_TRUE(d.GetClosestFixedPositionFlow(20, 120, out));
  // 12 is 8 away from the wanted 20 and 30 is 10 away, so position 0 wins. The flow from the law
  // is divided by 1000 before this comparison.
  EXPECT_NEAR(out, 12.0, 1e-9);

  MvDiagram plain;
  plain.SetPressure(0, 0.01, 1.0);
  out = -1;
  // The plain diagram answers false and leaves out untouched, whereas the empty standard diagram
  // above set it to 0.
  EXPECT_FALSE(plain.GetClosestFixedPositionFlow(20, 120, out));
  EXPECT_EQ(out, -1.0);
}

TEST(MvDiagramCurveData, OpenAndClosedLaws) {
  Ordered<MvStandardDiagram> d;
  double k = -1, n = -1;
  EXPECT_FALSE(d.GetOpenCurveData(k, n));
  // A failed query leaves the caller's k and n as they were.
  EXPECT_EQ(k, -1.0);
  d.SetPressure(0, 1.0, 2.0);
  d.SetPressure(90, 3.0, 4.0);
  EXPECT_TRUE(d.GetOpenCurveData(k, n));
  EXPECT_EQ(k, 1.0);
  EXPECT_TRUE(d.GetClosedCurveData(k, n));
  EXPECT_EQ(n, 4.0);
  d.SetAscending(false);
  EXPECT_TRUE(d.GetOpenCurveData(k, n));
  EXPECT_EQ(k, 3.0);
}

TEST(MvDiagramCurveOrder, FollowsThePressureAtTheReferenceFlow) {
  MvStandardDiagram d;
  d.InitializeCurveOrder();
  EXPECT_TRUE(d.IsAscending());
  d.SetPressure(0, 1.0, 1.0);
  EXPECT_TRUE(d.IsAscending());  // the setters leave the order alone
  d.InitializeCurveOrder();
  EXPECT_FALSE(d.IsAscending());  // one curve: compared with 0
  d.SetPressure(90, 1.0, 1.0);
  d.InitializeCurveOrder();
  EXPECT_TRUE(d.IsAscending());  // equal pressures count as ascending
  // Both exponents are 1, so position 90 has the lower pressure at whatever positive flow the
  // comparison uses.
  d.SetPressure(90, 0.5, 1.0);
  d.InitializeCurveOrder();
  EXPECT_FALSE(d.IsAscending());
}

// The levels expected at one flow: from the plain diagram, and from the standard one in either
// order.
struct SoundPointCase {
  double flow, plain, ascending, descending;
};

class MvDiagramSoundPoint : public ::testing::TestWithParam<SoundPointCase> {};

TEST_P(MvDiagramSoundPoint, InterpolatesAndExtrapolatesAlongTheCurve) {
  const SoundPointCase& c = GetParam();
  MvCurveData curve;
  curve.soundFlows = {10, 20, 40};
  curve.soundLevels = {30, 40, 50};
  Ordered<MvStandardDiagram> std;
  EXPECT_NEAR(MvDiagram().GetSoundPoint(c.flow, &curve), c.plain, 1e-3);
  EXPECT_NEAR(std.GetSoundPoint(c.flow, &curve), c.ascending, 1e-3);
  std.SetAscending(false);
  EXPECT_NEAR(std.GetSoundPoint(c.flow, &curve), c.descending, 1e-3);
}

// The chord from the first point to the last, (10, 30) to (40, 50), has slope 2/3. Ascending
// follows it past the end: 50 + 10 · 2/3 = 56.667 at 50, while the 90 it would reach at 100 is
// held to 1.5 · 50 = 75. Descending follows it before the second point: 30 + 5 · 2/3 = 33.333 at
// 15 and 30 - 5 · 2/3 = 26.667 at 5. Elsewhere neighbouring points are joined or the end level is
// held.
INSTANTIATE_TEST_SUITE_P(Cases, MvDiagramSoundPoint,
                         ::testing::Values(SoundPointCase{15, 35, 35, 33.333},
                                           SoundPointCase{20, 40, 40, 40},
                                           SoundPointCase{5, 30, 30, 26.667},
                                           SoundPointCase{30, 45, 45, 45},
                                           SoundPointCase{50, 50, 56.667, 50},
                                           SoundPointCase{100, 50, 75, 50}));

TEST(MvDiagramSoundPoint, ShortAndDegenerateCurves) {
  Ordered<MvStandardDiagram> std;
  const MvDiagram plain;
  MvCurveData empty;
  EXPECT_EQ(plain.GetSoundPoint(5, &empty), 0.0);
  EXPECT_EQ(std.GetSoundPoint(5, &empty), 0.0);

  // Flow and level counts of a bad file differ: only the common length counts.
  MvCurveData uneven;
  uneven.soundFlows = {10, 20, 40, 80};
  uneven.soundLevels = {30, 40};
  // Two levels reduce the four flows to 10 and 20, so 60 lies past the end and the last usable
  // level, 40, is held.
  EXPECT_EQ(plain.GetSoundPoint(60, &uneven), 40.0);
  EXPECT_EQ(std.GetSoundPoint(30, &uneven), 50.0);  // chord 10..20 extended, within 1.5
  uneven.soundFlows = {10};
  EXPECT_EQ(std.GetSoundPoint(30, &uneven), 30.0);

  // A chord without extent answers the last level.
  MvCurveData flat;
  flat.soundFlows = {10, 10};
  flat.soundLevels = {30, 35};
  EXPECT_EQ(std.GetSoundPoint(20, &flat), 35.0);
  std.SetAscending(false);
  EXPECT_EQ(std.GetSoundPoint(5, &flat), 35.0);
  // With a first level of 0 the same query answers 0 instead of the last level.
  flat.soundLevels = {0, 35};
  EXPECT_EQ(std.GetSoundPoint(5, &flat), 0.0);
}

TEST(MvDiagramLw, BetweenPositionsLinearOrLogarithmic) {
  const auto plain = TwoCurves<MvDiagram>();
  const auto std = TwoCurves<MvStandardDiagram>();
  EXPECT_DOUBLE_EQ(plain.GetLw(kFlow, 40), 50.0);
  // 40 is halfway from 20 to 60, so the plain diagram gives 50. The standard one interpolates over
  // the logarithm of the pressure: 40 + 20 · log(2) / log(3) = 52.619.
  EXPECT_NEAR(std.GetLw(kFlow, 40), 52.619, 1e-3);
  EXPECT_NEAR(std.GetLw(kFlow, 40),
              40 + (std::log10(40.0) - std::log10(20.0)) / (std::log10(60.0) - std::log10(20.0)) * 20,
              1e-12);
  for (const MvDiagram* d : {static_cast<const MvDiagram*>(&plain), static_cast<const MvDiagram*>(&std)}) {
    EXPECT_EQ(d->GetLw(kFlow, 20.5), 40.0);  // within 1 of position 0
    EXPECT_EQ(d->GetLw(kFlow, 10), 40.0);
    EXPECT_EQ(d->GetLw(kFlow, 70), 60.0);  // above every curve
    EXPECT_EQ(d->GetLw(kFlow, 40, 1), 0.0);
  }
  EXPECT_EQ(MvStandardDiagram().GetLw(kFlow, 40), 0.0);
}

TEST(MvDiagramLw, NonPositivePressuresGiveNoNaN) {
  Ordered<MvStandardDiagram> d;
  d.SetPressure(0, -4.0, 1.0);
  d.SetPressure(90, -0.5, 1.0);
  d.SetSound(0, {10.0}, {40.0});
  d.SetSound(90, {10.0}, {60.0});
  // Equal logarithms would turn the interpolation into 0 / 0; position 0's level is answered
  // instead.
  EXPECT_EQ(d.GetLw(kFlow, -20.0), 40.0);  // between -40 and -5, both of log 0
}

TEST(MvDiagramSound, SpectrumIsLwPlusTheCorrections) {
  auto d = TwoCurves<MvDiagram>();
  d.SetCorrFactors(MvSoundArray(-10, -5, 0, 1, 2, 3, 4, 5));
  bool flag = false;
  // The type of the third argument picks the overload: a bool asks by flow and pressure, while the
  // double further down picks a form that answers zeros for a curve diagram. The level at pressure
  // 40 is 50, so band 0 becomes 50 - 10 = 40.
  const MvSoundArray s = d.GetSound(kFlow, 40, flag);
  const double expected[8] = {40, 45, 50, 51, 52, 53, 54, 55};
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(s.GetAt(i), expected[i]);
  const MvSoundArray none = d.GetSound(kFlow, 40, 1.0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(none.GetAt(i), 0.0);
  EXPECT_EQ(MvDiagram().GetSound(kFlow, 40, flag).GetAt(0), 0.0);
}

TEST(MvDiagramSetters, KeepWhatTheyDoNotSet) {
  MvStandardDiagram d;
  d.SetSound(0, {1, 2}, {3, 4, 5});
  const MvCurveData& fresh = *d.GetCurves().at(0);
  EXPECT_EQ(fresh.k, 0.0);
  // Levels beyond the number of flows are cut off, so the 5 is dropped.
  EXPECT_EQ(fresh.soundLevels, (std::vector<double>{3, 4}));
  d.SetPressure(0, 2.0, 1.5);
  d.SetPressureData(0, {1, 2}, {7, 8});
  d.SetSound(0, {9}, {10});
  const MvCurveData& curve = *d.GetCurves().at(0);
  EXPECT_EQ(curve.k, 2.0);
  EXPECT_EQ(curve.n, 1.5);
  EXPECT_EQ(curve.pressures, (std::vector<double>{7, 8}));
  EXPECT_EQ(curve.soundFlows, (std::vector<double>{9}));
  d.SetSound(90, {1}, {2});
  const MvCurveData& soundOnly = *d.GetCurves().at(90);
  // A curve created by SetSound alone has k 0, so its law gives no pressure at flow 50.
  EXPECT_EQ(d.GetPressure(50, soundOnly.k, soundOnly.n), 0.0);
}

TEST(MvDiagramCopy, CopiesOwnTheirCurves) {
  auto original = TwoCurves<MvStandardDiagram>();
  original.SetAttValues(MvSoundArray(1, 2, 3, 4, 5, 6, 7, 8));
  MvStandardDiagram copy(original);
  MvStandardDiagram assigned;
  // This curve must vanish on assignment, which the size of 2 below confirms.
  assigned.SetPressure(45, 1, 1);
  assigned = original;
  MvStandardDiagram moved(std::move(copy));
  // Changing the original after the copies are made exposes a shared curve: a copy would then show
  // k 100 instead of 2.
  original.SetPressure(0, 100.0, 1.0);
  for (const MvStandardDiagram* d : {&assigned, &moved}) {
    EXPECT_EQ(d->GetCurves().size(), 2u);
    EXPECT_EQ(d->GetCurves().at(0)->k, 2.0);
    EXPECT_EQ(d->GetAttValues().GetAt(7), 8.0);
    EXPECT_EQ(d->IsKindOf(), MvDef::eStandardDiagram);
    EXPECT_EQ(d->GetType(), 0);
  }
  EXPECT_EQ(MvDiagram().GetType(), 2);
}

TEST(MvDiagramClear, EmptiesCurvesAndPointsOnly) {
  auto d = TwoCurves<MvStandardDiagram>();
  d.SetCorrFactors(MvSoundArray(1, 1, 1, 1, 1, 1, 1, 1));
  d.GetSoundPoints().push_back(MvSoundPoint());
  d.Clear();
  EXPECT_TRUE(d.GetCurves().empty());
  EXPECT_TRUE(d.GetSoundPoints().empty());
  // The corrections outlive Clear, so a diagram filled again still applies them unless they are
  // set anew.
  EXPECT_EQ(d.GetCorrFactors().GetAt(3), 1.0);
}

}  // namespace
