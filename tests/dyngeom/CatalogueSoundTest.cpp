/*
 * Checks how sound levels in eight octave bands are worked out for a point W. Spectra of one type
 * are gathered into a set keyed by flow, levels are interpolated in the flow between the ends of
 * that set, and a spectrum of the requested type may be added. With the electronic setting two
 * steps are combined, on the logarithm of their power; the other settings tested use the first
 * step alone at A.x. Points carry the flow in x and the pressure in y. Later tests build on
 * TwoSteps, whose round numbers let the expected levels be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "dyngeom/ProductInstance.h"
#include "dyngeom/SoundInterpolation.h"

namespace {

using namespace DynamicGeometry;

Sound MakeSound(const char* type, const char* flow, std::vector<double> values) {
  Sound sound;
  sound.SoundType = type;
  sound.Airflow = flow;
  sound.Values = std::move(values);
  return sound;
}

// Eight levels from first up by step per band.
std::vector<double> Levels(double first, double step = 1) {
  std::vector<double> levels;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) levels.push_back(first + step * band);
  return levels;
}

// expected must hold at least kBandCount values, since it is indexed without a check.
void ExpectLevels(const MvSoundArray& actual, const std::vector<double>& expected) {
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    EXPECT_NEAR(actual.GetAt(band), expected[band], 1e-9) << "band " << band;
  }
}

std::vector<double> LevelsOf(const MvSoundArray& levels) {
  std::vector<double> values;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) values.push_back(levels.GetAt(band));
  return values;
}

// Quantity "3" is the one GetPower reads. At flow 150 a constant of 100 gives a power of 250.
Polynom Power(double constant) {
  Polynom power;
  power.Quantity = "3";
  power.Values = {constant, 1};  // constant + flow
  return power;
}

// Step a sounds "1" at 100 and 200, power 100 + q; step b sounds "1" at 100 and 300,
// power 50 + q.
ProductInstance TwoSteps() {
  ProductInstance instance;
  // a is filled before b is appended, as growing the container may move its elements and leave the
  // reference dangling.
  CurveProperty& a = instance.CurveProperties.emplace_back();
  a.Sounds = {MakeSound("1", "100", Levels(60)), MakeSound("1", "200", Levels(70))};
  a.Polynomials = {Power(100)};
  CurveProperty& b = instance.CurveProperties.emplace_back();
  b.Sounds = {MakeSound("1", "100", Levels(40, 2)), MakeSound("1", "300", Levels(50, 2))};
  b.Polynomials = {Power(50)};
  return instance;
}

const AcGePoint3d kA(150, 300, 0);
const AcGePoint3d kB(250, 100, 0);

TEST(CatalogueSound, SoundArraysAndAirflows) {
  // Missing bands are filled with 0, and a ninth value is dropped.
  ExpectLevels(MakeSound("1", "", {1, 2, 3}).GetSoundArray(), {1, 2, 3, 0, 0, 0, 0, 0});
  ExpectLevels(MakeSound("1", "", Levels(1)).GetSoundArray(), Levels(1));
  ExpectLevels(MakeSound("1", "", {1, 2, 3, 4, 5, 6, 7, 8, 9}).GetSoundArray(), Levels(1));
  // The flow is the number at the start of the text; "about 3" has none there and gives 0.
  EXPECT_EQ(MakeSound("1", "125.5 l/s", {}).GetAirflow(), 125.5);
  EXPECT_EQ(MakeSound("1", "about 3", {}).GetAirflow(), 0);
}

TEST(CatalogueSound, CollectSoundsKeepsTheFirstOfAFlow) {
  CurveProperty property;
  property.Sounds = {MakeSound("1", "100", Levels(1)), MakeSound("2", "100", Levels(5)),
                     MakeSound("1", "100.0", Levels(9)), MakeSound("1", "50", Levels(3))};
  SoundSet set;
  set.emplace(50, MvSoundArray(Levels(0).data()));
  // "100" and "100.0" parse to the same key, so the earlier sound stays, and the entry that was at
  // 50 beforehand is not replaced either. The sound of type "2" is skipped.
  property.CollectSounds("1", set);
  ASSERT_EQ(set.size(), 2u);
  ExpectLevels(set.at(50), Levels(0));
  ExpectLevels(set.at(100), Levels(1));
}

TEST(CatalogueSound, GetSoundByDirectionAndStep) {
  ProductInstance instance;
  for (const char* direction : {"Inlet", "Outlet", "Inlet"}) {
    CurveProperty& property = instance.CurveProperties.emplace_back();
    property.Direction = direction;
    property.StepName = "s";
    property.Sounds = {MakeSound("1", direction[0] == 'I' ? "10" : "20", Levels(instance.CurveProperties.size()))};
  }
  // The loop gave both Inlet properties the flow 10. Under one key the second would vanish from
  // the set, so it gets its own flow.
  instance.CurveProperties[2].Sounds[0].Airflow = "30";
  SoundSet set;
  instance.GetSound("Inlet", "s", "1", set);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set.count(10), 1u);
  EXPECT_EQ(set.count(30), 1u);
  instance.GetSound("Inlet", "S", "1", set);
  EXPECT_EQ(set.size(), 2u);
}

TEST(CatalogueSound, InterpolateSoundArrayUsesTheEnds) {
  SoundSet set;
  set.emplace(100, MvSoundArray(Levels(60).data()));
  set.emplace(150, MvSoundArray(Levels(0).data()));  // ignored: only the ends count
  set.emplace(200, MvSoundArray(Levels(70).data()));
  struct Case {
    double flow;
    std::vector<double> levels;
  };
  // Between the ends the level is linear in the flow: 175 gives 60 + 0.75 * 10 = 67.5. Flows
  // outside are held at the nearer end and not extrapolated.
  for (const Case& c : {Case{150, Levels(65)}, Case{50, Levels(60)}, Case{300, Levels(70)}, Case{100, Levels(60)},
                        Case{175, Levels(67.5)}}) {
    SCOPED_TRACE(c.flow);
    MvSoundArray result;
    InterpolateSoundArray(set, c.flow, result);
    ExpectLevels(result, c.levels);
  }
  SoundSet one;
  one.emplace(100, MvSoundArray(Levels(60).data()));
  MvSoundArray result;
  InterpolateSoundArray(one, 100, result);
  ExpectLevels(result, Levels(60));
  // An empty set writes zeros over the levels left by the call before.
  InterpolateSoundArray(SoundSet(), 100, result);
  ExpectLevels(result, Levels(0, 0));
}

TEST(CatalogueSound, OctaveBands) {
  const int centres[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
  for (int index = 0; index < 8; ++index) {
    int fc = 0;
    EXPECT_TRUE(GetOctaveBand(index, fc));
    EXPECT_EQ(fc, centres[index]);
  }
  int fc = 7;
  EXPECT_FALSE(GetOctaveBand(8, fc));
  EXPECT_FALSE(GetOctaveBand(-1, fc));
  EXPECT_EQ(fc, 7);
  EXPECT_DOUBLE_EQ(OctaveBandTerm(1000, 10), 40);
  // The first two arguments are the distances from the two values: 10 + (20 - 10) * 1 / (1 + 3) =
  // 12.5. With both distances 0 the first value is returned, where the division would be 0 / 0.
  EXPECT_DOUBLE_EQ(InterpolateByDistance(1, 3, 10, 20), 12.5);
  EXPECT_DOUBLE_EQ(InterpolateByDistance(0, 0, 10, 20), 10);
}

TEST(CatalogueSound, InterpolateBandLevelRunsInTheLogarithmOfThePower) {
  for (int index = 0; index < 8; ++index) {
    double result = 0;
    InterpolateBandLevel(index, 70, 50, 100, 400, 100, result);
    EXPECT_NEAR(result, 70, 1e-9) << index;
    InterpolateBandLevel(index, 70, 50, 100, 400, 400, result);
    EXPECT_NEAR(result, 50, 1e-9) << index;
    // 200 is the geometric mean of 100 and 400, so it lies halfway on a logarithmic scale and
    // gives 60; a linear scale would give about 63.3.
    InterpolateBandLevel(index, 70, 50, 100, 400, 200, result);
    EXPECT_NEAR(result, 60, 1e-9) << index;
  }
  double result = 9;
  InterpolateBandLevel(8, 70, 50, 100, 400, 100, result);
  EXPECT_EQ(result, 0);

  // A fixed seed keeps the random cases the same from run to run with a given standard library.
  std::mt19937 random(105);
  std::uniform_real_distribution<double> level(20, 100);
  std::uniform_real_distribution<double> power(1, 5000);
  std::uniform_int_distribution<int> band(0, 7);
  for (int i = 0; i < 200; ++i) {
    const double l1 = level(random);
    const double l2 = level(random);
    const double p1 = power(random);
    const double p2 = power(random);
    const double p = power(random);
    InterpolateBandLevel(band(random), l1, l2, p1, p2, p, result);
    // The band index has no part in the reference: p = p1 gives l1 and p = p2 gives l2 in
    // whichever band. p may lie outside p1 and p2, and nearly equal powers can give large results,
    // hence a tolerance that grows with the expected level.
    const double expected = l2 + (l1 - l2) * std::log10(p2 / p) / std::log10(p2 / p1);
    EXPECT_NEAR(result, expected, 1e-9 * (1 + std::fabs(expected))) << l1 << " " << l2 << " " << p1 << " " << p2 << " " << p;
  }
}

TEST(CatalogueSound, InterpolateBandLevelWithoutALine) {
  struct Case {
    double p1;
    double p2;
    double p;
  };
  // Equal powers make the divisor log10(p2 / p1) zero, and a power of 0 or below has no usable
  // logarithm. The result is then 0, not infinity or NaN.
  for (const Case& c : {Case{100, 100, 100}, Case{0, 100, 50}, Case{100, -1, 50}, Case{100, 200, 0}}) {
    double result = 9;
    InterpolateBandLevel(0, 70, 50, c.p1, c.p2, c.p, result);
    EXPECT_EQ(result, 0) << c.p1 << " " << c.p2 << " " << c.p;
  }
}

TEST(CatalogueSound, OneStepInterpolatesInTheFlow) {
  const ProductInstance instance = TwoSteps();
  struct Case {
    double flow;
    std::vector<double> levels;
  };
  for (const Case& c : {Case{150, Levels(65)}, Case{50, Levels(60)}, Case{300, Levels(70)}}) {
    for (auto setting : {ProductInstance::kUndefined, ProductInstance::kTransformer, ProductInstance::kNone}) {
      SCOPED_TRACE(c.flow);
      MvSoundArray result;
      // b, W and B are not used: an index that is no property does not matter.
      EXPECT_TRUE(instance.CalculateSound(setting, 0, 99, AcGePoint3d(), AcGePoint3d(c.flow, 0, 0), AcGePoint3d(), "1",
                                          result));
      ExpectLevels(result, c.levels);
    }
  }
}

TEST(CatalogueSound, BaseTypeTwoWhenTypeOneIsNotAPair) {
  ProductInstance instance;
  CurveProperty& a = instance.CurveProperties.emplace_back();
  // Type "1" serves as the base when it has two flows. Here it has three, so the pair of type "2"
  // takes over, and 150 lies halfway between 60 and 70.
  a.Sounds = {MakeSound("1", "100", Levels(10)), MakeSound("1", "200", Levels(20)), MakeSound("1", "300", Levels(30)),
              MakeSound("2", "100", Levels(60)), MakeSound("2", "200", Levels(70))};
  MvSoundArray result;
  EXPECT_TRUE(instance.CalculateSound(ProductInstance::kNone, 0, 0, AcGePoint3d(), AcGePoint3d(150, 0, 0), AcGePoint3d(),
                                      "2", result));
  ExpectLevels(result, Levels(65));
  // Asked for "1", the base "2" gets the lowest-flow "1" spectrum added.
  EXPECT_TRUE(instance.CalculateSound(ProductInstance::kNone, 0, 0, AcGePoint3d(), AcGePoint3d(150, 0, 0), AcGePoint3d(),
                                      "1", result));
  // 65 + band from the base plus 10 + band from the spectrum at flow 100 gives 75 + 2 * band.
  ExpectLevels(result, Levels(75, 2));
}

TEST(CatalogueSound, RequestedTypeAddsItsLowestFlowSpectrum) {
  ProductInstance instance = TwoSteps();
  // X has flows 500 and 5; the spectrum at 5 is added, a flat 1, which turns 65 into 66. A type
  // the first property lacks adds nothing, and types are compared with case, so "x" gives the
  // plain base levels.
  instance.CurveProperties[0].Sounds.push_back(MakeSound("X", "500", Levels(3)));
  instance.CurveProperties[0].Sounds.push_back(MakeSound("X", "5", Levels(1, 0)));
  instance.CurveProperties[1].Sounds.push_back(MakeSound("Y", "5", Levels(9)));  // not the first property
  struct Case {
    const char* type;
    std::vector<double> levels;
  };
  for (const Case& c : {Case{"1", Levels(65)}, Case{"X", Levels(66)}, Case{"x", Levels(65)}, Case{"Y", Levels(65)},
                        Case{"", Levels(65)}}) {
    SCOPED_TRACE(c.type);
    MvSoundArray result;
    EXPECT_TRUE(instance.CalculateSound(ProductInstance::kNone, 0, 1, AcGePoint3d(), AcGePoint3d(150, 0, 0),
                                        AcGePoint3d(), c.type, result));
    ExpectLevels(result, c.levels);
  }
}

TEST(CatalogueSound, TwoStepsGiveEachStepsSpectrumAtItsPoint) {
  const ProductInstance instance = TwoSteps();
  MvSoundArray result;
  // W = A: step a at A.x = 150.
  ASSERT_TRUE(instance.CalculateSound(ProductInstance::kElectronic, 0, 1, kA, kA, kB, "1", result));
  ExpectLevels(result, Levels(65));
  // W = B: step b at B.x = 250, three quarters from 100 to 300.
  ASSERT_TRUE(instance.CalculateSound(ProductInstance::kElectronic, 0, 1, kB, kA, kB, "1", result));
  ExpectLevels(result, Levels(47.5, 2));
}

TEST(CatalogueSound, TwoStepsBetweenThePoints) {
  const ProductInstance instance = TwoSteps();
  const AcGePoint3d w(200, 200, 0);
  MvSoundArray result;
  ASSERT_TRUE(instance.CalculateSound(ProductInstance::kElectronic, 0, 1, w, kA, kB, "1", result));
  // Powers 250 and 350 (a), 200 and 300 (b) at A.x and B.x; W halfway: Pw = 275.
  const double pw = 275;
  // Both steps are evaluated at flows 150 and 250; b at 150 gives 40 + 10 * 50 / 200 = 42.5. The
  // levels are then brought to Pw on each step's own logarithmic power line. 275 lies inside 250
  // to 350 and 200 to 300, so neither line is extrapolated. The last factor 0.5 is W's place
  // halfway between A and B.
  for (int band = 0; band < 8; ++band) {
    const double laA = 65 + band;
    const double laB = 70 + band;  // beyond a's last flow
    const double lbA = 42.5 + 2 * band;
    const double lbB = 47.5 + 2 * band;
    const double va = laB + (laA - laB) * std::log10(350 / pw) / std::log10(350.0 / 250);
    const double vb = lbB + (lbA - lbB) * std::log10(300 / pw) / std::log10(300.0 / 200);
    EXPECT_NEAR(result.GetAt(band), va + (vb - va) * 0.5, 1e-9) << band;
  }
}

TEST(CatalogueSound, UnusableInputsFail) {
  struct Case {
    const char* what;
    ProductInstance instance;
    AcGePoint3d a;
    AcGePoint3d b;
    int stepA;
    int stepB;
  };
  // The cases start from a fresh TwoSteps and spoil one input, so a failure can be traced to it.
  std::vector<Case> cases;
  cases.push_back({"no such step a", TwoSteps(), kA, kB, 2, 1});
  cases.push_back({"no such step b", TwoSteps(), kA, kB, 0, -1});
  // B.x equals A.x, so step a has power 250 at both points and there is no line to interpolate on.
  // In the next case the pressures are equal, which leaves no span to place W in.
  cases.push_back({"PaA = PaB", TwoSteps(), kA, AcGePoint3d(150, 100, 0), 0, 1});
  cases.push_back({"A.y = B.y", TwoSteps(), kA, AcGePoint3d(250, 300, 0), 0, 1});
  Case zeroPower{"power 0", TwoSteps(), kA, kB, 0, 1};
  zeroPower.instance.CurveProperties[1].Polynomials = {Power(-150)};  // 0 at A.x
  cases.push_back(zeroPower);
  Case noPower{"no power curve", TwoSteps(), kA, kB, 0, 1};
  noPower.instance.CurveProperties[1].Polynomials.clear();
  cases.push_back(noPower);
  Case shortSpectrum{"seven bands in a", TwoSteps(), kA, kB, 0, 1};
  // GetSoundArray would pad the missing band with 0, but CalculateSound refuses the seven-band
  // spectrum.
  shortSpectrum.instance.CurveProperties[0].Sounds[1].Values.pop_back();
  cases.push_back(shortSpectrum);
  Case shortB{"seven bands in b", TwoSteps(), kA, kB, 0, 1};
  shortB.instance.CurveProperties[1].Sounds[0].Values.pop_back();
  cases.push_back(shortB);
  Case noSoundB{"no sound in b", TwoSteps(), kA, kB, 0, 1};
  noSoundB.instance.CurveProperties[1].Sounds.clear();
  cases.push_back(noSoundB);
  Case onePair{"one sound in a", TwoSteps(), kA, kB, 0, 1};
  onePair.instance.CurveProperties[0].Sounds.pop_back();
  cases.push_back(onePair);
  Case sameFlow{"one flow twice in a", TwoSteps(), kA, kB, 0, 1};
  // Two sounds at the same flow share one key in the set, so step a is left with a single
  // spectrum.
  sameFlow.instance.CurveProperties[0].Sounds[1].Airflow = "100";
  cases.push_back(sameFlow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MvSoundArray result;
    // W equals A here, where step a's spectrum would be the answer, and yet unusable data in step
    // b makes the call fail.
    EXPECT_FALSE(c.instance.CalculateSound(ProductInstance::kElectronic, c.stepA, c.stepB, kA, c.a, c.b, "1", result));
    for (const double value : LevelsOf(result)) EXPECT_FALSE(std::isnan(value));
  }
  // A requested spectrum of seven bands cannot be added.
  ProductInstance shortRequested = TwoSteps();
  // The base spectra are complete, so the failure comes from the seven-band X alone.
  shortRequested.CurveProperties[0].Sounds.push_back(MakeSound("X", "1", {1, 2, 3, 4, 5, 6, 7}));
  MvSoundArray result;
  EXPECT_FALSE(shortRequested.CalculateSound(ProductInstance::kNone, 0, 0, kA, kA, kB, "X", result));
}

TEST(CatalogueSound, CoincidentPointsGiveNoNan) {
  const ProductInstance instance = TwoSteps();
  MvSoundArray result;
  // W = A = B has equal pressures: false, and no level is touched by a division by zero.
  EXPECT_FALSE(instance.CalculateSound(ProductInstance::kElectronic, 0, 1, kA, kA, kA, "1", result));
  for (const double value : LevelsOf(result)) EXPECT_FALSE(std::isnan(value));
}

}  // namespace
