// The terminal's sound rules on diagrams built here: the split of a total level into
// bands, the free configuration and the pressure restriction that keeps a sound limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/MvGrillDiagram.h"
#include "calc/MvNoiseRating.h"
#include "calc/MvStandardDiagram.h"
#include "products/terminal/VTerminal.h"

namespace {

using Type = MvSoundConstraint::SoundType;

// The bands of the total split by a terminal with the diagram (none when null), starting
// from the given bands.
MvSoundArray Split(std::unique_ptr<MvDiagram> diagram, double total, int type, MvSoundArray bands = MvSoundArray()) {
  VTerminal terminal;
  terminal.diagram = std::move(diagram);
  terminal.SplitFreq(total, static_cast<Type>(type), bands);
  return bands;
}

using Curve = double (*)(std::int32_t);
const Curve kNc[] = {NcCurve63, NcCurve125, NcCurve250, NcCurve500, NcCurve1000, NcCurve2000, NcCurve4000, NcCurve8000};
const Curve kNr[] = {NrCurve63, NrCurve125, NrCurve250, NrCurve500, NrCurve1000, NrCurve2000, NrCurve4000, NrCurve8000};

TEST(VTerminalSound, AWeightedOrCWeightedTotalsSpreadSoThatTheirWeightedTotalIsKept) {
  const MvSoundArray a = Split(std::make_unique<MvStandardDiagram>(), 40, MvSoundConstraint::eDBA);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_NEAR(a.GetAt(band), 33.04, 0.005) << band;
  EXPECT_NEAR(a.dBA(), 40.0, 1e-9);
  const MvSoundArray c = Split(std::make_unique<MvStandardDiagram>(), 40, MvSoundConstraint::eDBC);
  EXPECT_NEAR(c.dBC(), 40.0, 1e-9);

  // The correction factors shape the spectrum; the weighted total stays.
  auto shaped = std::make_unique<MvStandardDiagram>();
  shaped->SetCorrFactors(MvSoundArray(-3, -7, 0, 1, -6, -15, -21, -27));
  const MvSoundArray spread = Split(std::move(shaped), 40, MvSoundConstraint::eDBA);
  EXPECT_NEAR(spread.dBA(), 40.0, 1e-9);
  EXPECT_NEAR(spread.GetAt(3) - spread.GetAt(2), 1, 1e-9);
}

TEST(VTerminalSound, RatingsGiveTheirCurvesOfTheTruncatedRating) {
  const MvSoundArray nc = Split(std::make_unique<MvStandardDiagram>(), 35.7, MvSoundConstraint::eNC);
  const MvSoundArray nr = Split(std::make_unique<MvStandardDiagram>(), -0.5, MvSoundConstraint::eNR);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    EXPECT_EQ(nc.GetAt(band), kNc[band](35)) << band;
    EXPECT_EQ(nr.GetAt(band), kNr[band](0)) << band;
  }
}

TEST(VTerminalSound, AnotherTypeOrNoDiagramLeavesTheBands) {
  const MvSoundArray bands(50, 48, 45, 42, 40, 38, 35, 30);
  for (const MvSoundArray& split :
       {Split(std::make_unique<MvStandardDiagram>(), 40, 7, bands), Split(nullptr, 40, MvSoundConstraint::eDBA, bands)})
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) EXPECT_EQ(split.GetAt(band), bands.GetAt(band));
}

TEST(VTerminalSound, AFreeConfigurationHasAPositionOfZeroOrMoreBeforeItsLast) {
  const struct {
    std::vector<int> positions;  // empty: no diagram
    bool free;
  } cases[] = {{{-2, -1, 5}, false}, {{-1, 0, 5}, true}, {{5}, true}, {{}, true}};
  for (const auto& c : cases) {
    VTerminal terminal;
    if (!c.positions.empty()) {
      terminal.diagram = std::make_unique<MvStandardDiagram>();
      for (int position : c.positions) terminal.diagram->SetPressure(position, 0.01, 2);
    }
    EXPECT_EQ(terminal.IsFreeConfiguratorType(), c.free) << c.positions.size();
  }
}

// The working flow of the restriction cases (l/s), at which the laws below give whole
// pressures exactly.
constexpr double kFlow = 40;

// Two damper positions: open (0) p = q^2 / 16, 100 Pa at the working flow, closed (90)
// p = 5 q^2 / 8, 1000 Pa; the open curve sounds 30 dB, the closed 60 dB.
std::unique_ptr<MvStandardDiagram> TwoPositions() {
  auto diagram = std::make_unique<MvStandardDiagram>();
  diagram->SetPressure(0, 0.0625, 2);
  diagram->SetPressure(90, 0.625, 2);
  diagram->SetSound(0, {20, 60}, {30, 30});
  diagram->SetSound(90, {20, 60}, {60, 60});
  return diagram;
}

// The dB(A) of the two-position diagram at the working flow and a pressure.
double RatingAt(const MvDiagram& diagram, double pressure) {
  bool flag = true;
  return MvDiagram::A(diagram.GetSound(kFlow, pressure, flag));
}

TEST(VTerminalSound, ARestrictionIsSetOnlyWhereTheLimitFallsBetweenThePressures) {
  const std::unique_ptr<MvStandardDiagram> reference = TwoPositions();
  const double atMin = RatingAt(*reference, 100);
  const double atMax = RatingAt(*reference, 1000);
  ASSERT_LT(atMin + 10, atMax);
  const struct {
    const char* name;
    std::function<std::unique_ptr<MvDiagram>()> diagram;
    bool infiniteRestriction;  // a restriction set for a flow of 0 (its laws infinite)
    int type;
    double limit;
    double flow;
    bool result;
    bool restrictionSet;
  } cases[] = {
      {"no diagram", [] { return nullptr; }, false, MvSoundConstraint::eDBA, 40, kFlow, false, false},
      {"grille diagram", [] { return std::make_unique<MvGrillDiagram>(); }, false, MvSoundConstraint::eDBA, 40, kFlow,
       true, false},
      {"reached at the lower pressure", [] { return TwoPositions(); }, false, MvSoundConstraint::eDBA, atMin, kFlow,
       true, false},
      {"below the limit at the upper pressure", [] { return TwoPositions(); }, false, MvSoundConstraint::eDBA,
       atMax + 0.1, kFlow, false, false},
      {"in between", [] { return TwoPositions(); }, false, MvSoundConstraint::eDBA, (atMin + atMax) / 2, kFlow, true,
       true},
      {"flow 0", [] { return TwoPositions(); }, false, MvSoundConstraint::eDBA, (atMin + atMax) / 2, 0, false, false},
      {"negative flow", [] { return TwoPositions(); }, false, MvSoundConstraint::eDBA, (atMin + atMax) / 2, -5, false,
       false},
      {"type 5", [] { return TwoPositions(); }, false, 5, (atMin + atMax) / 2, kFlow, false, false},
      {"infinite pressures", [] { return TwoPositions(); }, true, MvSoundConstraint::eDBA, (atMin + atMax) / 2, kFlow,
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VTerminal terminal;
    terminal.diagram = c.diagram();
    if (c.infiniteRestriction) {
      terminal.restriction = std::make_unique<MvRestriction>();
      terminal.restriction->SetData(0, 100, 1000, 0.0625, 2, 0.625, 2);
    }
    const MvRestriction before = terminal.restriction ? *terminal.restriction : MvRestriction();
    EXPECT_EQ(terminal.CheckRestrictions(static_cast<Type>(c.type), c.limit, c.flow), c.result);
    if (c.restrictionSet) {
      ASSERT_NE(terminal.restriction, nullptr) << "made for the product";
    } else if (!c.infiniteRestriction) {
      EXPECT_EQ(terminal.restriction, nullptr);
    } else {
      EXPECT_EQ(terminal.restriction->GetOpenK(), before.GetOpenK());
      EXPECT_TRUE(std::isinf(terminal.restriction->MinPressure(kFlow))) << "its laws as they were";
    }
  }
}

// The upper pressure once lowered, and whether the rating there meets the limit while
// one step above it does not.
TEST(VTerminalSound, TheUpperPressureFallsInWholeStepsToTheFirstWithinTheLimit) {
  VTerminal terminal;
  terminal.diagram = TwoPositions();
  const double limit = (RatingAt(*terminal.diagram, 100) + RatingAt(*terminal.diagram, 1000)) / 2;
  ASSERT_TRUE(terminal.CheckRestrictions(MvSoundConstraint::eDBA, limit, kFlow));
  ASSERT_NE(terminal.restriction, nullptr);
  const double upper = terminal.restriction->MaxPressure(kFlow);
  EXPECT_EQ(upper, std::round(upper)) << "1000 less whole steps";
  EXPECT_LT(upper, 1000);
  EXPECT_LE(RatingAt(*terminal.diagram, upper), limit);
  EXPECT_GT(RatingAt(*terminal.diagram, upper + 1), limit);
  EXPECT_EQ(terminal.restriction->MinPressure(kFlow), 100) << "the lower pressure kept";
  EXPECT_EQ(terminal.restriction->GetOpenN(), 2);
  EXPECT_EQ(terminal.restriction->GetClosedK(), 0.625);

  // A second call starts from the restriction and overwrites it in place.
  const MvRestriction* held = terminal.restriction.get();
  EXPECT_TRUE(terminal.CheckRestrictions(MvSoundConstraint::eDBA, limit - 1, kFlow));
  EXPECT_EQ(terminal.restriction.get(), held);
  EXPECT_LT(terminal.restriction->MaxPressure(kFlow), upper);
}

// The limit between the rating at the lower pressure and that one Pa above: the scan
// passes 101 and ends at 100, the lower pressure, not below it.
TEST(VTerminalSound, TheUpperPressureStopsWhereItReachesTheLowerOne) {
  VTerminal terminal;
  terminal.diagram = TwoPositions();
  const double limit = (RatingAt(*terminal.diagram, 100) + RatingAt(*terminal.diagram, 101)) / 2;
  ASSERT_LT(RatingAt(*terminal.diagram, 100), limit);
  ASSERT_TRUE(terminal.CheckRestrictions(MvSoundConstraint::eDBA, limit, kFlow));
  ASSERT_NE(terminal.restriction, nullptr);
  EXPECT_EQ(terminal.restriction->MaxPressure(kFlow), 100);
  EXPECT_EQ(terminal.restriction->MinPressure(kFlow), 100);
}

}  // namespace
