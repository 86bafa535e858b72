// Flat-oval tees and reducer tees, with flat-oval and circular branches: the length
// rules, where the branch meets the run, the boot offset, the reduced run end, the size
// tests and the names, and what the tees make of a branch along the run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"
#include "products/flatoval/VFlatOvalBootCircTee.h"
#include "products/flatoval/VFlatOvalBootTee.h"
#include "products/flatoval/VFlatOvalCircReducerTee.h"
#include "products/flatoval/VFlatOvalReducerBootCircTee.h"
#include "products/flatoval/VFlatOvalReducerBootTee.h"
#include "products/flatoval/VFlatOvalReducerTee.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using FlatOvalTees = flatoval_test::FlatOvalProducts;
using flatoval_test::AngleTolerance;
using flatoval_test::ExpectAt;
using flatoval_test::JointOf;
using flatoval_test::Sized;

constexpr double kRight = std::numbers::pi / 2;
// Half a unit in the third decimal, for expected figures written out rounded: 565.6854 + 101.6 is
// 667.2854 and stands below as 667.285. Figures that come out exact use 1e-9 instead.
constexpr double kNear = 0.0005;

void ExpectVector(const AcGeVector3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-12);
  EXPECT_NEAR(v.y, y, 1e-12);
  EXPECT_NEAR(v.z, z, 1e-12);
}

// Compares exactly, since sizes are stored as given and not computed. The ASSERT leaves only this
// helper, so a joint of another kind fails the test, but the caller runs on.
void ExpectSection(const MvProduct& product, unsigned int index, double height, double width) {
  const auto* joint = dynamic_cast<const MvFlatOvalJoint*>(&JointOf(product, index));
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->dimension.GetHeight(), height);
  EXPECT_EQ(joint->dimension.GetWidth(), width);
}

// Fills a fresh vector on each call, so the size a test checks is the product's own parameter
// count.
std::vector<double> Params(MvProduct& product) {
  std::vector<double> params;
  product.GetParams(params);
  return params;
}

// The run's width sets every length: length1 is 500 + 2 * 50.8 = 601.6, and length2, from the
// run's axis to the branch end, is 500 / 2 + 50.8 = 300.8. Joints 0 and 2 then stand half of
// length1 either side of the origin.
TEST_F(FlatOvalTees, APlainTeeTakesItsBranchAndLengthsFromTheRun) {
  auto tee = Sized("VFlatOvalTee", {{"height1", 300}, {"width1", 500}, {"length1", 700}});
  auto& plain = dynamic_cast<VFlatOvalTee&>(*tee);
  EXPECT_EQ(plain.height3, 300);
  EXPECT_EQ(plain.width3, 500);
  EXPECT_NEAR(plain.length1, 601.6, 1e-9) << "the given 700 is replaced";
  EXPECT_NEAR(plain.length2, 300.8, 1e-9);
  EXPECT_EQ(plain.length3, 500);
  EXPECT_EQ(plain.liningAllowance, 0);
  ExpectAt(plain, 0, -300.8, 0, 0);
  ExpectAt(plain, 1, 0, -300.8, 0);
  ExpectVector(JointOf(plain, 1).situation.xAxis, 0, -1, 0);
  ExpectVector(JointOf(plain, 1).situation.yAxis, -1, 0, 0);
  ExpectAt(plain, 2, 300.8, 0, 0);
  EXPECT_EQ(Params(plain).size(), 10u);
  EXPECT_TRUE(plain.IsInsertable());
  EXPECT_TRUE(plain.GeometryOK());
  // Start from -1, which is no joint index, so a call that leaves them untouched fails. The run
  // ends 0 and 2 are the pair for insertion, not the branch at 1.
  int first = -1, second = -1;
  plain.GetInsertJointIndices(first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
}

TEST_F(FlatOvalTees, ATeesCentreIsItsRunsMiddleAndACopyKeepsItsLining) {
  VFlatOvalReducerTee tee(300, 500, 250, 400, 300, 500, 601.6, 300.8, 500, false, 0);
  // A quarter turn about z and a move, so the centre is checked in world coordinates and not only
  // at the origin.
  tee.situation = MvSituation(AcGePoint3d(1000, 2000, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  EXPECT_NEAR(tee.GetCenter().distanceTo(AcGePoint3d(1000, 2000, 300)), 0, 1e-9)
      << "not the middle between joints 0 and 2";
  // The lining is no constructor argument. A copy rebuilt from the constructor's values alone
  // would lose it, hence the check on the clone.
  tee.liningAllowance = 50;
  std::unique_ptr<MvObject> copy(tee.Clone());
  // Clone hands back the base class; the cast proves that the copy is still a reducer tee and not
  // a plain one.
  auto* copied = dynamic_cast<VFlatOvalReducerTee*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->liningAllowance, 50);
  EXPECT_EQ(copied->GetDimensionName(), tee.GetDimensionName());
}

TEST_F(FlatOvalTees, TheBranchShiftsOnlyBeyondTheAngleTolerance) {
  // Whole degrees, truncated: 88.5 counts as 88, two degrees off square.
  EXPECT_EQ(FlatOvalBranchShift(500, DegToRad(90)), 0);
  EXPECT_EQ(FlatOvalBranchShift(500, DegToRad(88.5)), 0);
  EXPECT_EQ(FlatOvalBranchShift(500, DegToRad(88)), 0);
  // The whole degrees only decide whether there is a shift; its size comes from the untruncated
  // angle. At 87 it is 250 / tan 87 = 13.10, at 87.9, which also counts as 87, it is 9.17.
  EXPECT_DOUBLE_EQ(FlatOvalBranchShift(500, DegToRad(87)), 500 / (2 * std::tan(DegToRad(87))));
  EXPECT_DOUBLE_EQ(FlatOvalBranchShift(500, DegToRad(87.9)), 500 / (2 * std::tan(DegToRad(87.9))));
  EXPECT_LT(FlatOvalBranchShift(500, DegToRad(93)), 0) << "past square the foot moves towards joint 2";
  {
    // With a tolerance of 1, 88.5 still counts as 88, but two degrees off is now too much and the
    // foot shifts by 6.55. The change lasts until the end of this block, so that later tests see
    // the usual tolerance; the check after the block relies on that.
    AngleTolerance lowered(1);
    EXPECT_DOUBLE_EQ(FlatOvalBranchShift(500, DegToRad(88.5)), 500 / (2 * std::tan(DegToRad(88.5))));
  }
  EXPECT_EQ(FlatOvalBranchShift(500, DegToRad(88.5)), 0) << "put back";

  auto tee = Sized("VFlatOvalTee", {{"height1", 300}, {"width1", 500}, {"angle", DegToRad(87)}});
  // Near square the plain tee keeps the length2 of a right angle, 250 + 50.8. The branch end lies
  // that far along the tilted axis, less the shift of the foot: x = 15.74 - 13.10 = 2.64 and y =
  // -300.39.
  const double a = DegToRad(87), length2 = 300.8;
  ExpectAt(*tee, 1, length2 * std::cos(a) - 500 / (2 * std::tan(a)), -length2 * std::sin(a), 0);
}

TEST_F(FlatOvalTees, AWholeAngleInRadiansKeepsItsWholeDegrees) {
  // 93 degrees stored in radians reads back as 92.99999999999999: it is still 93 whole
  // degrees, three off square, and the foot of the branch moves.
  const double a = 93 * std::numbers::pi / 180;
  // The expected shifts are computed from the same double that is passed in, so the comparison can
  // be nearly exact. For 93 degrees both ways of writing the angle give about -18.34.
  const struct {
    double angle;
    double shift;  // of a 700 wide run
  } cases[] = {
      {a, 700 / (2 * std::tan(a))},
      {DegToRad(93), 700 / (2 * std::tan(DegToRad(93)))},
      {87 * std::numbers::pi / 180, 700 / (2 * std::tan(87 * std::numbers::pi / 180))},
      {92.9 * std::numbers::pi / 180, 0},  // truncated to 92
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FlatOvalBranchShift(700, c.angle), c.shift) << c.angle;
  // The lateral rule gives the same foot offset for a run of 600: 300 / tan 93 = -15.722.
  EXPECT_NEAR(LateralBranchOffset(600, a), -15.722, kNear);
  // An angle that is not a number gives no shift, so it can't spread through the shift into the
  // joint positions.
  EXPECT_EQ(FlatOvalBranchShift(700, std::nan("")), 0);

  auto tee = Sized("VFlatOvalTee", {{"height1", 300}, {"width1", 700}, {"angle", a}});
  // length2 is 350 + 50.8 = 400.8, so x = 400.8 * cos 93 + 18.343 = -2.634: past square the foot's
  // shift works against the lean of the branch.
  ExpectAt(*tee, 1, -2.634, -400.251, 0);
  auto lateral = Sized("VFlatOvalLateralCircTee", {{"height1", 300}, {"width1", 700}, {"diameter", 200}, {"angle", a}});
  // Read back from the tee, because here only the place of the foot is under test and not the
  // lateral's length rule.
  const double length2 = lateral->GetData("length2");
  ExpectAt(*lateral, 1, length2 * std::cos(a) - 700 / (2 * std::tan(a)), -length2 * std::sin(a), 0);
}

TEST_F(FlatOvalTees, TheVariantsOfAFlatOvalTee) {
  const MvObject::DataMap sizes = {{"height1", 300}, {"width1", 500}, {"height3", 200}, {"width3", 400}};

  MvObject::DataMap lateralSizes = sizes;
  lateralSizes["angle"] = DegToRad(45);
  auto lateral = Sized("VFlatOvalLateralTee", lateralSizes);
  // The slanted branch cuts the run over 400 / sin 45 = 565.685, plus 2 * 50.8. length2 is 250 /
  // sin 45 to leave the run, 200 / tan 45 to clear the branch's own half width, and 50.8: 604.353
  // in all.
  EXPECT_NEAR(lateral->GetData("length1"), 667.285, kNear);
  EXPECT_NEAR(lateral->GetData("length2"), 604.353, kNear);
  EXPECT_NEAR(FlatOvalBranchShift(500, DegToRad(45)), 250, 1e-9);
  ExpectAt(*lateral, 1, 177.342, -427.342, 0);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // degree sign is the single byte B0, not UTF-8.
  EXPECT_EQ(lateral->GetDimensionName().rfind("P45\xB0 ", 0), 0u) << lateral->GetDimensionName();

  auto boot = Sized("VFlatOvalBootTee", sizes);
  auto& booted = dynamic_cast<VFlatOvalBootTee&>(*boot);
  // The boot adds four times 50.8 to the branch width, 400 + 203.2, and moves the branch 101.6 off
  // the middle of the run.
  EXPECT_NEAR(booted.length1, 603.2, 1e-9);
  EXPECT_EQ(booted.length3, booted.length1);
  EXPECT_NEAR(booted.length2, 402.4, 1e-9);
  ExpectAt(booted, 1, 101.6, -402.4, 0);
  EXPECT_FALSE(booted.IsBootFlipped());
  booted.SetFlippedBoot(true);
  // The joints follow at their next placement.
  ExpectAt(booted, 1, 101.6, -402.4, 0);
  booted.UpdateJointStructure();
  ExpectAt(booted, 1, -101.6, -402.4, 0);
  EXPECT_TRUE(booted.IsBootFlipped());
  // An offset set directly is kept with its sign, as the last parameter, yet a negative one given
  // this way does not count as a flipped boot.
  booted.SetData("bootOffset", -100);
  EXPECT_FALSE(booted.IsBootFlipped());
  const std::vector<double> bootParams = Params(booted);
  ASSERT_EQ(bootParams.size(), 11u);
  EXPECT_EQ(bootParams.back(), -100);

  auto exp = Sized("VFlatOvalExpTee", sizes);
  // The allowance here is 152.4 on both lengths: 400 + 152.4 and 250 + 152.4.
  EXPECT_NEAR(exp->GetData("length1"), 552.4, 1e-9);
  EXPECT_EQ(exp->GetData("length3"), exp->GetData("length1"));
  EXPECT_NEAR(exp->GetData("length2"), 402.4, 1e-9);

  // Both angles must give the same result: the flat tee's branch leaves along z, square to the
  // run. Its heights set the lengths, 200 + 101.6 and 300 / 2 + 50.8, and length3 is the branch
  // width.
  for (double degrees : {90.0, 60.0}) {
    MvObject::DataMap flatSizes = sizes;
    flatSizes["angle"] = DegToRad(degrees);
    auto flat = Sized("VFlatOvalFlatTee", flatSizes);
    EXPECT_NEAR(flat->GetData("length1"), 301.6, 1e-9);
    EXPECT_NEAR(flat->GetData("length2"), 200.8, 1e-9);
    EXPECT_EQ(flat->GetData("length3"), 400);
    ExpectAt(*flat, 1, 0, 0, 200.8);
    ExpectVector(JointOf(*flat, 1).situation.xAxis, 0, 0, 1);
    EXPECT_EQ(Params(*flat).size(), 10u);
  }
}

TEST_F(FlatOvalTees, TheSizeTestOfAFlatOvalTee) {
  // Each failing row breaks one rule from the first row. The lining row is the limit itself: a
  // height3 of 200 with an allowance of 200 fails, because the size must be larger. A wider branch
  // passes; only its height is held to the run's.
  const struct {
    const char* what;
    double height1, width1, height3, width3;
    double lining;
    bool ok;
  } cases[] = {
      {"a flat-oval run and branch", 300, 500, 200, 400, 0, true},
      {"a round run", 500, 500, 200, 400, 0, false},
      {"a round branch", 300, 500, 400, 400, 0, false},
      {"a branch higher than the run", 300, 500, 350, 400, 0, false},
      {"a branch wider than the run", 300, 500, 200, 600, 0, true},
      {"a size not above the lining allowance", 300, 500, 200, 400, 200, false},
  };
  for (const auto& c : cases) {
    // Built by value, so the sizes reach the test as they stand in the table, without the length
    // rules of a sized tee.
    VFlatOvalTee tee(c.height1, c.width1, c.height3, c.width3, 600, 300, 400, kRight, false, 0);
    tee.liningAllowance = c.lining;
    EXPECT_EQ(tee.GeometryOK(), c.ok) << c.what;
  }
}

TEST_F(FlatOvalTees, AReducerTeeEndsItsRunInTheReducedSection) {
  const MvObject::DataMap sizes = {{"height1", 300}, {"width1", 500}, {"height2", 250}, {"width2", 400}};
  auto tee = Sized("VFlatOvalReducerTee", sizes);
  auto& reducer = dynamic_cast<VFlatOvalReducerTee&>(*tee);
  // The length is 152.4 plus half the larger step: 152.4 + 100 / 2 = 202.4, where the height step
  // of 50 would give 177.4. Joint 2 moves out by it, to 300.8 + 202.4 = 503.2.
  EXPECT_NEAR(reducer.reducedEnd.length, 202.4, 1e-9) << "the width step beats the height step";
  ExpectAt(reducer, 2, 503.2, 0, 0);
  ExpectSection(reducer, 2, 250, 400);
  EXPECT_EQ(reducer.GetDimensionName(), "P 500x300 N-400x250 N-500x300 N");
  EXPECT_TRUE(reducer.GeometryOK());
  EXPECT_FALSE(reducer.IsInsertable());
  const std::vector<double> params = Params(reducer);
  ASSERT_EQ(params.size(), 13u);
  // The reduced end comes last, its width before its height, the reverse of the constructor's
  // order.
  EXPECT_EQ(std::vector<double>(params.end() - 3, params.end()),
            (std::vector<double>{400, 250, reducer.reducedEnd.length}));

  reducer.SetData({{"height2", 300}, {"width2", 500}});
  EXPECT_FALSE(reducer.GeometryOK()) << "equal run ends";
  reducer.SetData({{"height2", 250}, {"width2", 550}});
  EXPECT_TRUE(reducer.GeometryOK()) << "one smaller size is enough";

  auto flat =
      Sized("VFlatOvalReducerFlatTee",
            {{"height1", 300}, {"width1", 500}, {"height2", 250}, {"width2", 400}, {"height3", 200}, {"width3", 400}});
  // The flat tee's branch is named height first, 200x400, while the run's two sections keep width
  // first.
  EXPECT_EQ(flat->GetDimensionName(), "P 500x300 N-400x250 N-200x400 N");

  // The constructor takes no length for the reduced end, so it stays 0 and joint 2 stands at half
  // of length1, though already in the reduced section.
  VFlatOvalReducerTee valued(300, 500, 250, 400, 300, 500, 601.6, 300.8, 500, false, 0);
  EXPECT_EQ(valued.reducedEnd.length, 0);
  ExpectAt(valued, 2, 300.8, 0, 0);
  ExpectSection(valued, 2, 250, 400);
}

TEST_F(FlatOvalTees, TheBootOfAReducerBootTeeDoesNotFlip) {
  auto tee = Sized("VFlatOvalReducerBootTee", {{"height1", 300}, {"width1", 500}, {"height2", 250}, {"width2", 400}});
  auto& reducer = dynamic_cast<VFlatOvalReducerBootTee&>(*tee);
  // A copy of the point, so it keeps the old place when the joints are placed again.
  const AcGePoint3d branch = JointOf(reducer, 1).situation.origin;
  reducer.SetFlippedBoot(true);
  // Needed for the check to mean anything: on the boot tee that does flip, the branch moves only
  // at this call.
  reducer.UpdateJointStructure();
  EXPECT_NEAR(reducer.bootOffset.value, 101.6, 1e-9);
  EXPECT_FALSE(reducer.IsBootFlipped());
  EXPECT_NEAR(JointOf(reducer, 1).situation.origin.distanceTo(branch), 0, 1e-9);
  const std::vector<double> params = Params(reducer);
  ASSERT_EQ(params.size(), 14u);
  EXPECT_EQ(params[10], reducer.bootOffset.value);
  EXPECT_EQ(params[13], reducer.reducedEnd.length);
  EXPECT_FALSE(reducer.IsInsertable());
}

const MvObject::DataMap kCircSizes = {{"height1", 300}, {"width1", 500}, {"diameter", 200}};

TEST_F(FlatOvalTees, ATeeWithACircularBranch) {
  auto plain = Sized("VFlatOvalCircTee", kCircSizes);
  EXPECT_NEAR(plain->GetData("length1"), 301.6, 1e-9);
  EXPECT_NEAR(plain->GetData("length2"), 300.8, 1e-9);
  ExpectAt(*plain, 0, -150.8, 0, 0);
  ExpectAt(*plain, 1, 0, -300.8, 0);
  ExpectAt(*plain, 2, 150.8, 0, 0);
  EXPECT_EQ(plain->GetDimensionName(), "P 500x300 N-200");
  EXPECT_EQ(Params(*plain).size(), 9u);

  // The shared sizes are copied before the angle is added, so other tests still get them without
  // one.
  MvObject::DataMap lateralSizes = kCircSizes;
  lateralSizes["angle"] = DegToRad(45);
  auto lateral = Sized("VFlatOvalLateralCircTee", lateralSizes);
  EXPECT_NEAR(lateral->GetData("length1"), 384.4427, kNear);
  EXPECT_NEAR(lateral->GetData("length2"), 504.3534, kNear);
  ExpectAt(*lateral, 1, 106.6317, -356.6317, 0);
  EXPECT_EQ(lateral->GetDimensionName().rfind("P45\xB0 ", 0), 0u);

  auto boot = Sized("VFlatOvalBootCircTee", kCircSizes);
  EXPECT_NEAR(boot->GetData("length1"), 403.2, 1e-9);
  EXPECT_EQ(boot->GetData("length3"), boot->GetData("length1"));
  EXPECT_EQ(Params(*boot).size(), 10u);

  auto radiussed = Sized("VFlatOvalRadiussedCircTee", kCircSizes);
  EXPECT_NEAR(radiussed->GetData("length1"), 303.6, 1e-9);
}

TEST_F(FlatOvalTees, TheSizeTestsOfTheCircularBranchTees) {
  // The expanded tee accepts what the plain one refuses: a round run, a branch larger than the
  // run's height and a size not above the lining. The radiussed rows close in on its two limits
  // from both sides, a hundredth apart: run height between 609.61 and 609.62, branch between
  // 304.81 and 304.82.
  const struct {
    const char* className;
    double height1, width1, diameter, lining;
    bool ok;
  } cases[] = {
      {"VFlatOvalCircTee", 300, 500, 200, 0, true},
      {"VFlatOvalCircTee", 500, 500, 200, 0, false},
      {"VFlatOvalCircTee", 300, 500, 350, 0, false},
      {"VFlatOvalCircTee", 300, 500, 50, 50, false},
      {"VFlatOvalCircExpTee", 500, 500, 200, 0, true},
      {"VFlatOvalCircExpTee", 300, 500, 350, 0, true},
      {"VFlatOvalCircExpTee", 300, 500, 50, 50, true},
      {"VFlatOvalRadiussedCircTee", 609.61, 900, 200, 0, true},
      {"VFlatOvalRadiussedCircTee", 609.62, 900, 200, 0, false},
      {"VFlatOvalRadiussedCircTee", 400, 900, 304.81, 0, true},
      {"VFlatOvalRadiussedCircTee", 400, 900, 304.82, 0, false},
  };
  for (const auto& c : cases) {
    auto tee = Sized(c.className, {{"height1", c.height1}, {"width1", c.width1}, {"diameter", c.diameter}});
    // Set after sizing, since the sizes carry no lining. The cast to a reference throws for a
    // class not derived from the circular tee, which fails the test.
    dynamic_cast<VFlatOvalCircTee&>(*tee).liningAllowance = c.lining;
    EXPECT_EQ(tee->GeometryOK(), c.ok) << c.className << " " << c.height1 << " " << c.diameter << " " << c.lining;
  }
}

TEST_F(FlatOvalTees, TheReducerTeesWithACircularBranch) {
  const MvObject::DataMap sizes = {
      {"height1", 300}, {"width1", 500}, {"height2", 300}, {"width2", 400}, {"diameter", 200}};
  auto plain = Sized("VFlatOvalCircReducerTee", sizes);
  EXPECT_NEAR(plain->GetData("length4"), 202.4, 1e-9);
  // Half of length1 plus the reduced end: 150.8 + 202.4 = 353.2.
  ExpectAt(*plain, 2, 353.2, 0, 0);
  ExpectSection(*plain, 2, 300, 400);
  EXPECT_EQ(plain->GetDimensionName(), "P 500x300 N-400x300 N-200");
  EXPECT_EQ(Params(*plain).size(), 12u);

  auto radiussed = Sized("VFlatOvalReducerRadiussedCircTee", sizes);
  EXPECT_NEAR(radiussed->GetData("length4"), 253.2, 1e-9);

  const char* reducers[] = {"VFlatOvalCircReducerTee",        "VFlatOvalReducerBootCircTee",
                            "VFlatOvalReducerCircExpTee",     "VFlatOvalReducerFlatCircTee",
                            "VFlatOvalReducerLateralCircTee", "VFlatOvalReducerRadiussedCircTee"};
  // A run of 500 x 300 reduced to width2 x height2, a branch of 200 at 60 degrees.
  const auto reducedTo = [](const char* className, double height2, double width2) {
    return Sized(className, {{"height1", 300},
                             {"width1", 500},
                             {"height2", height2},
                             {"width2", width2},
                             {"diameter", 200},
                             {"angle", DegToRad(60)}});
  };
  for (const char* className : reducers) {
    auto same = reducedTo(className, 300, 500);
    const bool radiussedClass = std::string(className) == "VFlatOvalReducerRadiussedCircTee";
    // Without a step the reduced end keeps its base length, 152.4 or, for the radiussed tee,
    // 203.2. The tee still gets its lengths; it is the size test that refuses it.
    EXPECT_NEAR(same->GetData("length4"), radiussedClass ? 203.2 : 152.4, 1e-9) << className;
    EXPECT_FALSE(same->GeometryOK()) << className << ": equal run sizes";
    EXPECT_FALSE(same->IsInsertable()) << className;

    auto higher = reducedTo(className, 350, 400);
    EXPECT_TRUE(higher->GeometryOK()) << className << ": the width shrinks";
    if (!radiussedClass) {
      EXPECT_NEAR(higher->GetData("length4"), 202.4, 1e-9) << className;
    }

    auto round = reducedTo(className, 250, 250);
    // Only these two need a flat-oval reduced end; the others accept 250 x 250, which is as high
    // as it is wide.
    const bool mustBeOval =
        std::string(className) == "VFlatOvalCircReducerTee" || std::string(className) == "VFlatOvalReducerBootCircTee";
    EXPECT_EQ(round->GeometryOK(), !mustBeOval) << className << ": a round reduced end";
  }

  auto boot = Sized("VFlatOvalReducerBootCircTee", sizes);
  auto& booted = dynamic_cast<VFlatOvalReducerBootCircTee&>(*boot);
  booted.SetFlippedBoot(true);
  EXPECT_NEAR(booted.bootOffset.value, 101.6, 1e-9);
  EXPECT_FALSE(booted.IsBootFlipped());
  EXPECT_EQ(Params(booted).size(), 13u);
}

// What the selector hands a tee when the request names no angle: 0 for every published
// measure it does not name.
MvObject::DataMap EveryNameWithAngleZero(MvProduct& product, const MvObject::DataMap& sizes) {
  MvObject::DataMap data;
  product.GetData(data);
  for (auto& [name, value] : data) value = 0;
  // Must follow the zeroing, or the requested sizes would be wiped too. A name the product does
  // not publish is added to the map.
  for (const auto& [name, value] : sizes) data[name] = value;
  return data;
}

bool Finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

TEST_F(FlatOvalTees, ASquareTeeAskedForNoAngleGetsARightAngle) {
  const MvObject::DataMap flatOval = {{"height1", 300}, {"width1", 500}};
  for (const auto& [className, sizes] :
       {std::pair{"VFlatOvalTee", flatOval}, std::pair{"VFlatOvalCircTee", kCircSizes}}) {
    std::unique_ptr<MvProduct> tee(MvProduct::Create(className));
    // The flat-oval tee is also handed 0 for its branch sizes. It must take them from the run here
    // as well, or the size test below would refuse it.
    tee->SetData(EveryNameWithAngleZero(*tee, sizes));
    EXPECT_DOUBLE_EQ(tee->GetData("angle"), kRight) << className;
    ExpectAt(*tee, 1, 0, -300.8, 0);
    ExpectVector(JointOf(*tee, 1).situation.xAxis, 0, -1, 0);
    EXPECT_TRUE(tee->GeometryOK()) << className;
  }
}

TEST_F(FlatOvalTees, ALateralTeeAlongTheRunStaysFiniteAndIsRefused) {
  const MvObject::DataMap flatOval = {{"height1", 300}, {"width1", 500}, {"height3", 200}, {"width3", 400}};
  for (const auto& [className, sizes] :
       {std::pair{"VFlatOvalLateralTee", flatOval}, std::pair{"VFlatOvalLateralCircTee", kCircSizes}}) {
    // At 0 and 180 degrees a division by the sine or tangent would give infinite or huge lengths.
    // 2 degrees gives ordinary numbers but is still within the tolerance, so it is refused as
    // well.
    for (double degrees : {0.0, 180.0, 2.0}) {
      std::unique_ptr<MvProduct> tee(MvProduct::Create(className));
      MvObject::DataMap data = EveryNameWithAngleZero(*tee, sizes);
      data["angle"] = DegToRad(degrees);
      tee->SetData(data);
      for (const char* length : {"length1", "length2", "length3"})
        EXPECT_TRUE(std::isfinite(tee->GetData(length))) << className << " " << degrees << " " << length;
      for (unsigned int index : {0u, 1u, 2u}) EXPECT_TRUE(Finite(JointOf(*tee, index).situation.origin)) << className;
      EXPECT_FALSE(tee->GeometryOK()) << className << " at " << degrees;
    }
    std::unique_ptr<MvProduct> tee(MvProduct::Create(className));
    MvObject::DataMap data = EveryNameWithAngleZero(*tee, sizes);
    // The counterpart: four whole degrees off the run's axis exceed the tolerance of two, so the
    // refusals above come from the angle and not from the sizes.
    data["angle"] = DegToRad(4);
    tee->SetData(data);
    EXPECT_TRUE(tee->GeometryOK()) << className << " beyond the tolerance";
  }
}

}  // namespace
