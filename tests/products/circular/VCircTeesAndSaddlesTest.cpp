// The circular tees, crosses, Y-branches and saddles: their defaults (by country, catalogue code
// and discipline), validity, leg lengths and flips.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSaddle45.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircXTee.h"
#include "products/circular/VCircYBranch.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;
using Role = MvCatalogueCodeRole;

class CircTee : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// Without a size this returns the bare code, which the family-1 row of the US test relies on.
std::string Code(Role role, const char* rest = "") { return std::string(CatalogueCode(role)) + rest; }

TEST_F(CircTee, AVentilationTeeTakesItsMeasuresFromTheInlet) {
  // length4 is half the length less half the diameter over the tangent of the angle: 200 - 100 /
  // tan 45° = 100 for the oblique tee. An angle of 0 is stored as a right angle, where that term
  // vanishes and 200 remains.
  const struct {
    double angle, length4;
  } rows[] = {{0, 200}, {kPi / 4, 200 - 100 / std::tan(kPi / 4)}};
  for (const auto& row : rows) {
    VCircTee tee;
    ASSERT_TRUE(tee.SetDiscipline(new MvDisciplineVent));
    tee.SetData({{"diameter1", 200}, {"angle", row.angle}});
    EXPECT_EQ(tee.diameter2.GetWidth(), 200);
    EXPECT_EQ(tee.diameter3.GetWidth(), 200);
    EXPECT_EQ(tee.angle, row.angle == 0 ? kPi / 2 : row.angle);
    EXPECT_EQ(tee.length, 400);
    EXPECT_NEAR(tee.length4, row.length4, 1e-9) << row.angle;
    EXPECT_NEAR(tee.length3, row.length4, 1e-9) << row.angle;
  }
  VCircTee square;
  square.SetData({{"diameter1", 200}});
  EXPECT_NEAR(square.joints[1u]->situation.origin.distanceTo(AcGePoint3d(0, 200, 0)), 0, 1e-9);
  EXPECT_NEAR((square.joints[1u]->situation.xAxis - AcGeVector3d(0, 1, 0)).length(), 0, 1e-9);
}

// A pipe discipline whose tee lengths are the test's.
class TeePipe : public MvDisciplinePipe {
 public:
  // With true returned, the tee takes these three values. They differ from one another and from
  // the measures the test passes in, so a swapped output or a length left as given shows up:
  // branchLength lands in length3, branchOffset in length4 and totalLength in length.
  bool calcCircTee(double, double, double, double& branchLength, double& branchOffset,
                   double& totalLength) const override {
    branchLength = 111;
    branchOffset = 222;
    totalLength = 333;
    return true;
  }
};

TEST_F(CircTee, APipeTeeTakesTheDisciplinesLengthsOverItsOwn) {
  VCircTee tee;
  ASSERT_TRUE(tee.SetDiscipline(new TeePipe));
  tee.SetData({{"diameter1", 200}, {"length", 500}, {"length3", 50}, {"length4", 60}});
  EXPECT_EQ(tee.length3, 111);
  EXPECT_EQ(tee.length4, 222);
  EXPECT_EQ(tee.length, 333);
}

TEST_F(CircTee, ACrossNeedsItsFirstBranchNoSmallerThanItsSecond) {
  // Two equal branches of 200 pass, so the rule is not strict. Every branch here stays below the
  // inlet of 300, so the inlet cannot decide the result.
  const struct {
    double diameter3, diameter4;
    bool valid;
  } rows[] = {{200, 160, true}, {200, 200, true}, {160, 200, false}};
  for (const auto& row : rows) {
    VCircXTee cross;
    cross.SetData({{"diameter1", 300}, {"diameter3", row.diameter3}, {"diameter4", row.diameter4}});
    EXPECT_EQ(cross.GeometryOK(), row.valid) << row.diameter3 << "/" << row.diameter4;
  }
  VCircTee family3;
  family3.model = Code(Role::UsTeeFamily3, "200");
  family3.SetData({{"diameter1", 200}, {"diameter2", 250}});
  EXPECT_FALSE(family3.GeometryOK()) << "a family-3 tee with a larger outlet, in every country";
  family3.diameter2.Set(200);
  EXPECT_TRUE(family3.GeometryOK());
}

TEST(CircTeeCountry, UsCodesChooseDefaultsAndValidity) {
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("CircTeeInCountry", "US", &output)) << output;
}

// GoogleTest leaves out a test with the DISABLED_ prefix in an ordinary run. The suite name and
// the US suffix match what CircTeeCountry hands to RunInCountry, so rename them together.
TEST(CircTeeInCountry, DISABLED_US) {
  MvBuildAllClasses();
  // The family-2 code replaces the plain length of twice the inlet, 600, with 304 and adds a boot
  // of 45°. length4 is 202 rather than half of 304, so the branch stands off the middle.
  VCircTee boot;
  boot.model = Code(Role::UsTeeFamily2, "300");
  boot.SetData({{"diameter1", 300}, {"diameter3", 200}});
  EXPECT_EQ(boot.length, 304);
  EXPECT_EQ(boot.length3, 250);
  EXPECT_EQ(boot.length4, 202);
  EXPECT_EQ(boot.bootAngle, kPi / 4);
  EXPECT_EQ(boot.angle, kPi / 2);

  // Validity by code: family 1R by its branch alone, the family-1 tee itself always,
  // families 2 to 4 by outlet and branch.
  const struct {
    // With the inlet at 300, family 1R passes an outlet of 400 but fails a branch of 400. Family 2
    // fails by its branch and family 4 by its outlet, while the bare family-1 code and AXT300 pass
    // with both at 400.
    std::string model;
    double diameter2, diameter3;
    bool valid;
  } rows[] = {{Code(Role::UsTeeFamily1R, "1"), 400, 200, true}, {Code(Role::UsTeeFamily1R, "1"), 200, 400, false},
              {Code(Role::UsTeeFamily1), 400, 400, true},         {Code(Role::UsTeeFamily2, "1"), 200, 400, false},
              {Code(Role::UsTeeFamily4, "1"), 400, 200, false},   {"AXT300", 400, 400, true}};
  for (const auto& row : rows) {
    VCircTee tee;
    tee.model = row.model;
    tee.SetData({{"diameter1", 300}, {"diameter2", row.diameter2}, {"diameter3", row.diameter3}});
    EXPECT_EQ(tee.GeometryOK(), row.valid) << row.model << " " << row.diameter2 << "/" << row.diameter3;
    EXPECT_TRUE(tee.GeometryOKWith({})) << "no codes, no rule";
  }

  // Without codes the boot tee gets the plain defaults.
  VCircTee plain;
  plain.model = boot.model;
  // The diameters are set directly because SetData would fill in the coded defaults, as it did for
  // the boot tee. The call with no codes then gives a length of twice the inlet, 2 × 300 = 600.
  plain.diameter1.Set(300);
  plain.diameter3.Set(200);
  plain.SetDefaultDataWith({});
  EXPECT_EQ(plain.length, 600);
  EXPECT_EQ(plain.bootAngle, 0);

  VCircXTee cross;
  // The first branch of 250 exceeds the second of 160, so the order rule holds and the refusal
  // comes from the inlet of 200. The same diameters pass once the cross has a family-1 code.
  cross.SetData({{"diameter1", 200}, {"diameter3", 250}, {"diameter4", 160}});
  EXPECT_FALSE(cross.GeometryOK()) << "a branch larger than the inlet";
  cross.model = Code(Role::UsCrossFamily1, "1");
  EXPECT_TRUE(cross.GeometryOK());
  VCircYBranch y(200, 250, 50, 100);
  EXPECT_FALSE(y.GeometryOK());
}

TEST_F(CircTee, AYBranchTakesItsLegsFromItsDiameters) {
  VCircYBranch even;
  even.SetData({{"diameter1", 200}, {"diameter3", 200}});
  EXPECT_EQ(even.angle, kPi / 4);
  EXPECT_EQ(even.diameter4.GetWidth(), 200);
  EXPECT_NEAR(even.length1, 52.4, 1e-9);
  EXPECT_NEAR(even.length2, 111, 1e-9);
  EXPECT_TRUE(even.GeometryOK()) << "outside the US";

  VCircYBranch uneven;
  uneven.SetData({{"diameter1", 315}, {"diameter3", 200}});
  EXPECT_EQ(uneven.length1, 0) << "the junction would lie behind the inlet";
  EXPECT_EQ(uneven.length2, 0);
}

TEST_F(CircTee, LegLengthsStayFiniteForBranchesSquareToTheRun) {
  VCircYBranch y;
  y.SetData({{"diameter1", 250}, {"diameter3", 250}, {"diameter4", 160}, {"length1", 50}, {"length2", 300},
             {"angle", kPi / 4}});
  // Each leg is length2 plus half the difference between 250 and its own diameter, over the
  // tangent of the angle. At 45° the leg of 250 stays at 300 and the leg of 160 gains 45 to reach
  // 345; at a right angle the gain vanishes and both are 300.
  double leg1 = 0, leg2 = 0;
  y.LegLengths(leg1, leg2);
  EXPECT_NEAR(leg1, 300, 1e-9);
  EXPECT_NEAR(leg2, 345, 1e-9);
  y.angle = kPi / 2;
  y.LegLengths(leg1, leg2);
  EXPECT_NEAR(leg1, 300, 1e-9);
  EXPECT_NEAR(leg2, 300, 1e-9);

  VCircXTee cross;
  cross.SetData({{"diameter1", 300}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600}, {"length4", 250}});
  cross.LegLengths(leg1, leg2);
  EXPECT_TRUE(std::isfinite(leg1) && std::isfinite(leg2));
  // The length of 600 less length4, less 100 for half of diameter3, leaves 250.
  EXPECT_NEAR(leg1, 600 - 250 - 100, 1e-9);
}

// A tee flipped with a table moves the connection of its inlet to its outlet and turns
// about its branch point; without a table the connections stay.
TEST_F(CircTee, AFlipTurnsTheTeeEndForEndAboutItsBranchPoint) {
  MvProductTable table;
  auto* tee = new VCircTee;
  // With length4 at 200 of 600 the branch point is not the middle, so a turn about the middle
  // would move GetCenter and fail the test.
  tee->SetData({{"diameter1", 200}, {"length", 600}, {"length4", 200}});
  tee->situation.origin = AcGePoint3d(1000, 0, 0);
  auto* before = new VCircTee;
  table.AddProduct(tee);
  table.AddProduct(before);
  ASSERT_TRUE(tee->ConnectWith(before, 0, 2));
  const AcGePoint3d centre = tee->GetCenter();
  ASSERT_TRUE(tee->Flip(&table));
  EXPECT_NEAR(tee->GetCenter().distanceTo(centre), 0, 1e-9);
  EXPECT_TRUE(tee->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
  EXPECT_EQ(tee->connections.GetAtJointIndex(0), nullptr);
  EXPECT_NE(tee->connections.GetAtJointIndex(2), nullptr);

  ASSERT_TRUE(tee->Flip(nullptr));
  EXPECT_NE(tee->connections.GetAtJointIndex(2), nullptr) << "no table: the connections stay";
}

}  // namespace

namespace {

TEST_F(CircTee, ASaddleTakesItsLengthsFromItsDuct) {
  VCircSaddle saddle;
  saddle.SetData({{"diameter", 400}, {"diameter3", 200}});
  EXPECT_EQ(saddle.length, 1600);
  EXPECT_EQ(saddle.angle, kPi / 2);
  EXPECT_EQ(saddle.length4, 800);
  EXPECT_NEAR(saddle.joints[0u]->situation.origin.distanceTo(AcGePoint3d(0, 100, 0)), 0, 1e-9);
  EXPECT_NEAR((saddle.joints[0u]->situation.xAxis - AcGeVector3d(0, -1, 0)).length(), 0, 1e-9);

  VCircSaddle oblique;
  // length4 moves back from the middle by 200 over the tangent of the angle: 800 - 200 / tan 45° =
  // 600.
  oblique.SetData({{"diameter", 400}, {"diameter3", 200}, {"angle", kPi / 4}});
  EXPECT_NEAR(oblique.length4, 800 - 200 / std::tan(kPi / 4), 1e-9);
}

// The eccentric saddle's joints stand at x = 0 whatever length4, its centre at the
// branch point; no flip of a saddle touches its connections.
TEST_F(CircTee, SaddlesKeepTheirCentresAndConnections) {
  VCircExcSaddle eccentric;
  eccentric.SetData({{"diameter", 400}, {"diameter3", 200}, {"length", 1600}, {"length4", 300}, {"length3", 250}});
  EXPECT_EQ(eccentric.joints[0u]->situation.origin.x, 0);
  EXPECT_EQ(eccentric.joints[1u]->situation.origin.x, 0);
  EXPECT_NEAR(eccentric.GetCenter().distanceTo(AcGePoint3d(300 - 800, 0, 0)), 0, 1e-9);

  VCircSaddle45 old;
  old.SetData({{"diameter", 400}, {"diameter3", 200}, {"length3", 300}});
  // length3 is laid out at 45°: 300 × cos 45° = 212.132 gives y, and x is that less 200, which
  // leaves 12.132.
  EXPECT_NEAR(old.joints[1u]->situation.origin.distanceTo(AcGePoint3d(12.1320344, 212.1320344, 0)), 0, 1e-6);
  // The casts give the braced list a single element type, without which the loop could not deduce
  // one.
  for (MvProduct* saddle : {static_cast<MvProduct*>(&eccentric), static_cast<MvProduct*>(&old)}) {
    MvProductTable table;
    auto* duct = new VCircTee;
    table.AddProduct(duct);
    ASSERT_TRUE(saddle->ConnectWith(duct, 0, 0));
    ASSERT_TRUE(saddle->Flip(&table));
    EXPECT_NE(saddle->connections.GetAtJointIndex(0), nullptr);
    EXPECT_TRUE(saddle->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0)));
    // Both saddles outlive the table and duct of each pass, so the link is cut while those still
    // exist.
    saddle->DisconnectAll(&table);
  }
}

}  // namespace
