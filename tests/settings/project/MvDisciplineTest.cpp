/*
 * Checks the discipline classes: finding them by name and type, moving between relatives, and
 * their geometry and polynomial helpers. Lookups need the class registry, which is built once
 * before the first test. GetDiscipline and GetSystemClass answer an object that the caller owns,
 * hence the unique_ptr round the results, or null when nothing fits. The calculations answer
 * through reference arguments and a bool, and a refusal is expected to leave those arguments
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineSewer.h"
#include "settings/MvDisciplineVent.h"

namespace {

class MvDisciplineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // Answers "null" for a missing object, so that a failed lookup can stand in the tables as an
  // expected text.
  static std::string ClassOf(const MvDisciplineBase* d) { return d && d->IsA() ? d->IsA()->GetName() : "null"; }
  static std::string Found(const char* name, const char* type) {
    std::unique_ptr<MvDisciplineBase> d(MvDisciplineBase::GetDiscipline(name, type));
    return ClassOf(d.get());
  }
};

TEST_F(MvDisciplineTest, GetDisciplineByNameAndType) {
  // The name may be a discipline or a class name, in exact letter case; a class that is no
  // discipline, such as MvObject, gives null.
  struct Case {
    const char* name;
    const char* type;
    const char* expected;
  } cases[] = {
      {"Ventilation", "Supply", "MvDisciplineVentVentSupply"},
      {"Ventilation", "Smoke", "MvDisciplineVentVentSmoke"},
      {"Heating", "Return", "MvDisciplinePipeHeatingReturn"},
      {"MvDisciplinePipeVVCVVC", "Supply", "MvDisciplinePipeVVCVVC"},
      {"Piping", "Smoke", "null"},
      {"MvProduct", "", "null"},
      {"MvObject", "", "null"},
      {"", "", "null"},
      {"", "Supply", "null"},
      {"heating", "Return", "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.name, c.type), c.expected) << c.name << "/" << c.type;
  EXPECT_EQ(MvDisciplineBase::GetDiscipline(nullptr, "Supply"), nullptr);
}

TEST_F(MvDisciplineTest, GetDisciplineWithoutTypeFindsAClassOfTheDiscipline) {
  std::unique_ptr<MvDisciplineBase> heating(MvDisciplineBase::GetDiscipline("Heating", nullptr));
  ASSERT_NE(heating, nullptr);
  EXPECT_STREQ(heating->queryDiscipline(), "Heating");
  // "Piping" is a group here; which of its classes comes back is left open, but it must have a
  // discipline.
  std::unique_ptr<MvDisciplineBase> piping(MvDisciplineBase::GetDiscipline("Piping", ""));
  ASSERT_NE(piping, nullptr);
  EXPECT_STREQ(piping->queryGroup(), "Piping");
  EXPECT_STRNE(piping->queryDiscipline(), "");
}

TEST_F(MvDisciplineTest, GetSystemClassSearchesRelatives) {
  // Starting at the supply class, Return is found in a sibling and no system class in the parent,
  // while a class that heating lacks gives null.
  MvDisciplinePipeHeatingSupply heatingSupply;
  struct Case {
    const MvDisciplineBase* from;
    MvDef::SystemClass wanted;
    const char* expected;
  } cases[] = {
      {&heatingSupply, MvDef::eReturn, "MvDisciplinePipeHeatingReturn"},
      {&heatingSupply, MvDef::eNoSystemClass, "MvDisciplinePipeHeating"},
      {&heatingSupply, MvDef::eInlet, "null"},
      {&heatingSupply, MvDef::eCirculation, "null"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<MvDisciplineBase> related(c.from->GetSystemClass(c.wanted));
    EXPECT_EQ(ClassOf(related.get()), c.expected) << c.wanted;
  }
  // From a parent class the search goes down to its children as well.
  MvDisciplineVentVent vent;
  std::unique_ptr<MvDisciplineBase> smoke(vent.GetSystemClass(MvDef::eSmoke));
  EXPECT_EQ(ClassOf(smoke.get()), "MvDisciplineVentVentSmoke");
  MvDisciplineSewerDrainage drainage;
  std::unique_ptr<MvDisciplineBase> outlet(drainage.GetSystemClass(MvDef::eOutlet));
  EXPECT_EQ(ClassOf(outlet.get()), "MvDisciplineSewerDrainageDrainage");
  MvDisciplineSewerSewageSewage sewage;
  std::unique_ptr<MvDisciplineBase> supply(sewage.GetSystemClass(MvDef::eSupply));
  EXPECT_EQ(supply, nullptr);
}

TEST_F(MvDisciplineTest, TeeAtRightAngles) {
  MvDisciplinePipeHeating pipe;
  double branchLength = 0, offset = 0, total = 0;
  ASSERT_TRUE(pipe.calcCircTee(160, 100, std::numbers::pi / 2, branchLength, offset, total));
  // With 160 and 100 at a right angle the branch is widened to 150, and the offset is half of
  // that, 75.
  EXPECT_NEAR(branchLength, 95.0, 1e-9);
  EXPECT_NEAR(total, 150.0, 1e-9);
  EXPECT_NEAR(offset, 75.0, 1e-9);
  // Slightly off a right angle the branch is no longer widened.
  ASSERT_TRUE(pipe.calcCircTee(160, 100, std::numbers::pi / 2 - 1e-5, branchLength, offset, total));
  EXPECT_NEAR(total, 100.0, 0.01);
}

TEST_F(MvDisciplineTest, ReducerAndBend) {
  MvDisciplinePipeCooling pipe;
  MvDisciplineSewerSewage sewer;
  double length = 0;
  ASSERT_TRUE(pipe.calcCircReducer(100, 160, 45, length));
  // The radii differ by (160 - 100) / 2 = 30, and the tangent of 45 degrees is 1, so the length is
  // 30. The order of the diameters does not matter.
  EXPECT_NEAR(length, 30.0, 1e-9);
  ASSERT_TRUE(sewer.calcCircReducer(160, 100, 45, length));
  EXPECT_NEAR(length, 30.0, 1e-9);
  ASSERT_TRUE(pipe.calcCircReducer(100, 160, 0, length));  // no angle: 45 degrees
  EXPECT_NEAR(length, 30.0, 1e-9);
  ASSERT_TRUE(sewer.calcCircBendLength(std::numbers::pi / 2, 100, length));
  // Arc length is angle times radius: pi / 2 * 100 = 50 pi.
  EXPECT_NEAR(length, 50 * std::numbers::pi, 1e-9);

  MvDisciplineVentVentSupply vent;
  // Marker values: the ventilation class refuses these calculations and must leave the arguments
  // as they were.
  double untouched = 7.0, a = 1.0, b = 2.0;
  EXPECT_FALSE(vent.calcCircBendLength(1.0, 100, untouched));
  EXPECT_FALSE(vent.calcCircTee(160, 100, 1.0, untouched, a, b));
  EXPECT_EQ(untouched, 7.0);
  EXPECT_FALSE(vent.DefaultDisciplineData(a, b));
  EXPECT_EQ(a, 1.0);
  EXPECT_TRUE(sewer.DefaultDisciplineData(a, b));
  EXPECT_EQ(a, 75.0);
  EXPECT_EQ(b, 75.0);
}

TEST_F(MvDisciplineTest, PossibleAngles) {
  MvDisciplinePipeVVCVVC pipe;
  std::vector<double> angles;
  // Just below 150 a list of 91 angles is given; from 150 on a short one.
  pipe.GetPossibleAngles(149.9, angles);
  EXPECT_EQ(angles.size(), 91u);
  // The 5 shows that angles are appended, so a caller clears the list to get the answer alone.
  angles = {5.0};
  pipe.GetPossibleAngles(150, angles);
  EXPECT_EQ(angles, (std::vector<double>{5, 0, 15, 30, 45, 60, 90}));
  angles.clear();
  // NaN compares false with any limit and gets the long list.
  pipe.GetPossibleAngles(std::nan(""), angles);
  EXPECT_EQ(angles.size(), 91u);
  angles.clear();
  MvDisciplineSewerDrainageDrainage().GetPossibleAngles(500, angles);
  EXPECT_EQ(angles, (std::vector<double>{0, 15, 22, 30, 45, 67, 88, 90}));
  angles.clear();
  MvDisciplineBase().GetPossibleAngles(100, angles);
  EXPECT_TRUE(angles.empty());
}

TEST_F(MvDisciplineTest, TextsAndBranchAnswers) {
  MvDisciplinePipeVarmWaterVarmWater warm;
  EXPECT_STREQ(warm.queryGroup(), "Piping");
  EXPECT_STREQ(warm.queryDiscipline(), "Varmwater");
  EXPECT_STREQ(warm.querySystemType(), "Supply");
  EXPECT_EQ(warm.SystemClass(), MvDef::eSupply);
  EXPECT_TRUE(MvDisciplineVentVentInlet().SupportsMinLength());
  EXPECT_FALSE(MvDisciplineSewer().SupportsLargeAngles());
  EXPECT_NEAR(MvDisciplineSewer().SupportedLargeAngle(), std::numbers::pi / 3, 1e-12);
  // Cast answers null for an object of another branch, and the object itself when asked for its
  // base class.
  EXPECT_EQ(MvDisciplineVent::Cast(static_cast<MvObject*>(&warm)), nullptr);
  EXPECT_EQ(MvDisciplineBase::Cast(static_cast<MvObject*>(&warm)), &warm);
  EXPECT_EQ(MvDisciplinePipeSprinkler::Cast(static_cast<MvObject*>(&warm)), nullptr);
}

TEST_F(MvDisciplineTest, EvaluatePolynomial) {
  // 2x^2 + 3x + 4 at 2: 18; two variables of degree 1: 1*x + 2*y + 3.
  EXPECT_DOUBLE_EQ(MvDisciplineBase::EvaluatePolynomial(2, 0, {2, 1, 2, 3, 4}), 18.0);
  EXPECT_DOUBLE_EQ(MvDisciplineBase::EvaluatePolynomial(2, 5, {1, 2, 1, 2, 3}), 2 + 10 + 3);
  // The two missing coefficients add nothing: 2 * 2^2 = 8.
  EXPECT_DOUBLE_EQ(MvDisciplineBase::EvaluatePolynomial(2, 0, {2, 1, 2}), 8.0);  // short list
}

// Counts a damaged list holds are truncated and saturated, and NaN counts as 0.
TEST_F(MvDisciplineTest, EvaluatePolynomialDamagedCounts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x;
    std::vector<double> polynomial;
    double expected;
  };
  // With x = 1 the powers stay 1, so a huge degree still gives 5 + 7 = 12; with x = 2 the degree 1
  // gives 3 * 2 + 4 = 10.
  const Case cases[] = {
      {2, {nan, 1, 5, 7}, 5.0},      // degree NaN: the constant term only
      {2, {1.9, nan, 3, 4}, 10.0},   // degree 1.9 truncates to 1; NaN variables: one
      {1, {1e300, 1, 5, 7}, 12.0},   // a huge degree saturates; the list ends the sum
      {2, {-1e300, 1, 5, 7}, 0.0},   // a huge negative degree has no terms
      {1, {1e300, 1e300, 5, 7}, 12.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(MvDisciplineBase::EvaluatePolynomial(c.x, 1, c.polynomial), c.expected)
        << c.polynomial[0] << " " << c.polynomial[1];
  }
}

}  // namespace
