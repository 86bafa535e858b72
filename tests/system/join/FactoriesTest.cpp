// The joiners' fitting factories over the test catalogue: bends of the three shapes
// placed at a corner (joint groups by the current range, special bends of an exact angle,
// easy flat-oval bends, sharp rectangular bends by country), straights, the cross of a
// tee, and the quarter turn that makes two cross-sections meet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "filing/MvCircDim.h"
#include "filing/MvDimension.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "settings/MvRegUnits.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"
#include "system/join/JoinerAccess.h"
#include "util/MvGe.h"

namespace {

using aerodux::test::Loose;

using aerodux::test::OpenJoin;
using aerodux::test::PutJoint;
using aerodux::test::ScopedSetting;
using aerodux::test::SystemWorkspace;

constexpr double kPi = std::numbers::pi;

double Degrees(double radians) { return radians * 180.0 / kPi; }

// A 90 degree corner at K: the first leg runs along +x to K, the second leaves K along +y
// (so runs towards K along -y). Joint 0 of a placed bend faces -x, its second axis +y.
const AcGePoint3d kCorner(1000, 0, 0);
// Both leg vectors point towards the corner, not away from it. A joint that faces back along this
// leg therefore has the x axis (-1, 0, 0), which is what the placement checks compare with.
const AcGeVector3d kFirstLeg(1, 0, 0);
const AcGeVector3d kSecondLeg(0, -1, 0);

// Shared ground for the suites below: the corner and the first leg stay fixed, so a test varies
// the angle, the dimension, the reference axis, the exact flag or the second leg.
class Factories : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  // The angle goes in as degrees, although a bend gives its "angle" back in radians. The result is
  // wrapped in a unique_ptr, so the bend dies with the caller's variable; the dimension stays the
  // caller's. A null result is passed on, so callers test for it before they use the bend.
  std::unique_ptr<MvProduct> Bend(double angle, MvDimension* dimension, const AcGeVector3d& reference,
                                  bool exact = false, const AcGeVector3d& secondLeg = kSecondLeg) {
    return std::unique_ptr<MvProduct>(
        MvSystemJoin::NewBend(Workspace(), angle, dimension, kCorner, kFirstLeg, secondLeg, reference, exact));
  }
  // Joint 0 faces back along the first leg and the cross point lies at the corner.
  static void ExpectAtCorner(MvProduct* bend) {
    // Joint 0 and the cross point are all that is checked, so this holds for a bend of whatever
    // angle; where joint 1 ends up is not covered.
    const MvSituation joint0 = bend->GetGlobalJointSituation(0);
    EXPECT_TRUE(joint0.xAxis.isEqualTo(-kFirstLeg, Loose()));
    EXPECT_TRUE(bend->GetCrossPoint().isEqualTo(kCorner, Loose(1e-6)));
  }
  // The index is not checked here: the product must be non-null and have that joint.
  static std::string JointKind(MvProduct* product, int joint) { return product->joints[joint]->GetClassName(); }
};

// "Transfer" (like "Piping", "QF Duct System" and "Flexit") asks without a joint group,
// so the range's own bend comes; every other range asks the two male ends.
TEST_F(Factories, ACircularBendsJointGroupFollowsTheCurrentRange) {
  // One row expects the range's own end, three expect the male end. Each row checks both joints,
  // so a bend with two different ends fails.
  const struct {
    const char* current;
    const char* endKind;
  } cases[] = {{"Transfer", "VTransferEnd"}, {"", "VCircMale"}, {"Vexa", "VCircMale"}, {"Odd", "VCircMale"}};
  MvCircDim dimension(160);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // The current range has to be set before the bend is made, since the choice of joint group
    // depends on it. It is set anew in each round, so no row relies on the one before.
    workspace.Selector()->SetCurrent(c.current);
    const auto bend = Bend(90, &dimension, AcGeVector3d(0, 0, 1));
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetClassName(), "VCircBend");
    EXPECT_EQ(JointKind(bend.get(), 0), c.endKind);
    EXPECT_EQ(JointKind(bend.get(), 1), c.endKind);
    ExpectAtCorner(bend.get());
  }
}

TEST_F(Factories, AnExactAngleGivesASpecialBend) {
  MvCircDim dimension(160);
  // The legs still meet at 90 degrees here, so the 37 in the size name comes from the angle
  // argument and not from the legs.
  const auto special = Bend(37, &dimension, AcGeVector3d(0, 0, 1), true);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->model, "SpecBend");
  EXPECT_EQ(special->productSizeName, "SpecBend 160 37");
  ExpectAtCorner(special.get());
  // The same exact flag with 90 degrees gives the ordinary catalogue article, so the flag alone
  // does not make a bend special.
  const auto plain = Bend(90, &dimension, AcGeVector3d(0, 0, 1), true);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetDimensionName(), "AXB90 160") << "the catalogue has that angle";
}

// A flat-oval second leg square to the reference axis turns the bend about its short
// side: an easy bend, turned a quarter about joint 0's axis.
TEST_F(Factories, AFlatOvalBendIsAnEasyBendWhenTheSecondLegIsSquareToTheReference) {
  // The second leg is (0, -1, 0). Its dot product with the z axis is 0, so the first row is square
  // and gives the easy bend. The tilted reference is about (0, -0.17, 0.98), whose dot product is
  // cos 80 = 0.17: ten degrees off square is enough for the other class.
  const double tilt = 80 * kPi / 180;
  const struct {
    AcGeVector3d reference;
    const char* className;
    AcGeVector3d joint0SecondAxis;
  } cases[] = {
      {AcGeVector3d(0, 0, 1), "VFlatOvalEasyBend", AcGeVector3d(0, 0, 1)},
      {AcGeVector3d(0, -std::cos(tilt), std::sin(tilt)), "VFlatOvalBend", AcGeVector3d(0, 1, 0)},
  };
  MvFlatOvalDim dimension(150, 250);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const auto bend = Bend(90, &dimension, c.reference);
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetClassName(), c.className);
    EXPECT_NEAR(bend->GetData("angle"), kPi / 2, 1e-12) << "radians";
    EXPECT_EQ(bend->GetData("height"), 150);
    EXPECT_EQ(bend->GetData("width"), 250);
    ExpectAtCorner(bend.get());
    const AcGeVector3d y = bend->GetGlobalJointSituation(0).yAxis;
    // Parallel is asked rather than equal because the sign of the second axis does not matter: a
    // flat-oval section looks the same after half a turn.
    EXPECT_TRUE(y.isParallelTo(c.joint0SecondAxis, Loose())) << y.x << "," << y.y << "," << y.z;
  }
}

TEST_F(Factories, ARectangularBendLiesAsTheSecondLegAsks) {
  // The 200 x 400 section is laid by the reference axis. Along z, square to the second leg, a is
  // 400 and b 200; along y, in line with the second leg, the two change places.
  const struct {
    AcGeVector3d reference;
    double a, b;
  } cases[] = {{AcGeVector3d(0, 0, 1), 400, 200}, {AcGeVector3d(0, 1, 0), 200, 400}};
  // The sharp setting decides the class, so it is held off here to get VRectBend.
  // ExpectSharpBendRadius covers the same corner with it on.
  const ScopedSetting<bool> sharp(&MvProjectSettings::useSharpBends, false);
  MvRectDim dimension(200, 400);
  for (const auto& c : cases) {
    const auto bend = Bend(90, &dimension, c.reference);
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetClassName(), "VRectBend");
    EXPECT_EQ(bend->GetData("a"), c.a);
    EXPECT_EQ(bend->GetData("b"), c.b);
    EXPECT_EQ(bend->GetData("r"), MvRegUnits::MeasureValue(100));
    EXPECT_NEAR(bend->GetData("angle"), kPi / 2, 1e-12);
    ExpectAtCorner(bend.get());
  }
}

// Sharp bends have no inner radius in the countries that build them so.
void ExpectSharpBendRadius(double radius) {
  // The plain TESTs have no fixture, so the workspace is made here. It is declared first and so
  // destroyed last, after the bend and the setting.
  SystemWorkspace workspace;
  const ScopedSetting<bool> sharp(&MvProjectSettings::useSharpBends, true);
  MvRectDim dimension(200, 400);
  const std::unique_ptr<MvProduct> bend(MvSystemJoin::NewBend(&MvAcMain::Workspace(), 90, &dimension, kCorner,
                                                              kFirstLeg, kSecondLeg, AcGeVector3d(0, 0, 1), false));
  ASSERT_NE(bend, nullptr);
  EXPECT_EQ(bend->GetClassName(), "VRectSharpBend");
  EXPECT_EQ(bend->GetData("r"), radius);
}

// The DISABLED_ prefix keeps googletest from running this in an ordinary run. The rest of the name
// is the country string that TheRadiusFollowsTheCountry passes on, so the two must be kept in
// step.
TEST(SharpBendInCountry, DISABLED_DE) { ExpectSharpBendRadius(0.0); }
TEST(SharpBendInCountry, DISABLED_SE) { ExpectSharpBendRadius(MvRegUnits::MeasureValue(100)); }

TEST(SharpBendInCountry, TheRadiusFollowsTheCountry) {
  // EXPECT and not ASSERT, so a failure for the first country does not hide the result of the
  // second. The output is fresh in each round and is printed on failure.
  for (const char* country : {"DE", "SE"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("SharpBendInCountry", country, &output)) << country << "\n" << output;
  }
}

TEST_F(Factories, LegsAlongOneLineGiveNoBend) {
  MvCircDim dimension(160);
  // Legs point towards the corner, so the reversed first leg means the run goes straight on, and
  // the equal one below means it doubles back on itself. Neither spans a plane to bend in, and
  // both give null.
  EXPECT_EQ(Bend(90, &dimension, AcGeVector3d(0, 0, 1), false, -kFirstLeg), nullptr);
  EXPECT_EQ(Bend(90, &dimension, AcGeVector3d(0, 0, 1), false, kFirstLeg), nullptr);
  // The joiner is given empty product ids: these tests use it for its factories alone and join
  // nothing.
  OpenJoin joiner(Workspace(), &table, MvProductId(), MvProductId(), 0, 0);
  EXPECT_EQ(joiner.NewTee(90, 200, 160, kCorner, kFirstLeg, kFirstLeg), nullptr);
  EXPECT_EQ(joiner.NewBend(90, 200.0, kCorner, kFirstLeg, -kFirstLeg), nullptr);
}

TEST_F(Factories, TheJoinersOwnBendsAndTeesArePlacedAtTheCorner) {
  OpenJoin joiner(Workspace(), &table, MvProductId(), MvProductId(), 0, 0);
  // This overload takes a diameter and needs no reference axis, as a round section has no sides to
  // lay; the rectangular call below passes one.
  const std::unique_ptr<MvProduct> bend(joiner.NewBend(90, 200.0, kCorner, kFirstLeg, kSecondLeg));
  ASSERT_NE(bend, nullptr);
  EXPECT_EQ(bend->GetDimensionName(), "AXB90 200");
  ExpectAtCorner(bend.get());
  MvRectDim rect(200, 400);
  const std::unique_ptr<MvProduct> rectBend(
      joiner.NewBend(90, &rect, kCorner, kFirstLeg, kSecondLeg, AcGeVector3d(0, 0, 1)));
  ASSERT_NE(rectBend, nullptr);
  ExpectAtCorner(rectBend.get());
  // The two diameters are the run and then the branch, as in the name "200-160". For the tee the
  // facing of joint 0 is checked, but not a cross point.
  const std::unique_ptr<MvProduct> tee(joiner.NewTee(90, 200, 160, kCorner, kFirstLeg, kSecondLeg));
  ASSERT_NE(tee, nullptr);
  EXPECT_EQ(tee->GetDimensionName(), "AXT 200-160");
  EXPECT_TRUE(tee->GetGlobalJointSituation(0).xAxis.isEqualTo(-kFirstLeg, Loose()));
}

TEST_F(Factories, AStraightComesInTheSectionOfTheDimension) {
  MvCircDim circ(200);
  MvFlatOvalDim oval(150, 250);
  MvRectDim rect(200, 400);
  // A plain MvDimension has no section of its own, so no straight fits it and the factory answers
  // null.
  MvDimension none;
  const std::unique_ptr<MvProduct> round(MvSystemJoin::NewStraight(Workspace(), &circ));
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->GetDimensionName(), "SR-200");
  const std::unique_ptr<MvProduct> flat(MvSystemJoin::NewStraight(Workspace(), &oval));
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->GetClassName(), "VFlatOvalStraight");
  EXPECT_EQ(flat->GetData("height"), 150);
  EXPECT_EQ(flat->GetData("width"), 250);
  const std::unique_ptr<MvProduct> square(MvSystemJoin::NewStraight(Workspace(), &rect));
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->GetClassName(), "VRectStraight");
  // The first argument of the rectangular dimension ends up as b and the second as a: (200, 400)
  // gives a 400 and b 200.
  EXPECT_EQ(square->GetData("a"), 400);
  EXPECT_EQ(square->GetData("b"), 200);
  EXPECT_EQ(MvSystemJoin::NewStraight(Workspace(), &none), nullptr);
}

// --- Crosses.

class Crosses : public Factories {
 protected:
  std::unique_ptr<MvProduct> Cross(MvProduct* tee) {
    return std::unique_ptr<MvProduct>(MvSystemJoin::NewX(Workspace(), table, tee));
  }
};

TEST_F(Crosses, ACircularTeeGetsTheCrossOfItsKind) {
  const struct {
    const char* tee;
    const char* cross;
  } cases[] = {{"VCircTee", "VCircXTee"}, {"VCircExcTee", "VCircExcXTee"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tee);
    MvProduct* tee = Make(c.tee, {{"diameter1", 200}, {"diameter3", 160}, {"angle", 90}});
    // With this system name the cross must have the tee's own diameter. Here both are 200, so it
    // is accepted; the next test shows the refusal.
    tee->systemName = aerodux::test::kVentilationSystem;
    const auto cross = Cross(tee);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->GetClassName(), c.cross);
    EXPECT_EQ(cross->GetData("diameter1"), 200);
    EXPECT_EQ(cross->GetData("diameter3"), 160);
    EXPECT_NEAR(cross->GetData("angle"), tee->GetData("angle"), 1e-12) << "asked in degrees";
  }
}

// A tee of 170 gets the catalogue's cross of 200: a ventilation system refuses it.
TEST_F(Crosses, AVentilationSystemTakesOnlyTheCrossOfTheTeesDiameter) {
  MvProduct* tee = Make("VCircTee", {{"diameter1", 200}, {"diameter3", 160}, {"angle", 90}});
  tee->SetData("diameter1", 170);
  // Makes sure the 170 was really taken over. With the tee still at 200 the diameters would agree
  // and the refusal below would not be tested.
  ASSERT_EQ(tee->GetData("diameter1"), 170);
  tee->systemName = aerodux::test::kVentilationSystem;
  EXPECT_EQ(Cross(tee), nullptr);
  // Same tee, other system: the cross of 200 is now accepted although the tee has 170, so the
  // system name alone decides between the two outcomes.
  tee->systemName = "no such system";
  const auto cross = Cross(tee);
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->GetData("diameter1"), 200);
}

TEST_F(Crosses, ARadiusTeeGetsACrossOnlyWithEqualRunSides) {
  MvProduct* uneven =
      Make("VRectRadiusTee", {{"a", 500}, {"b", 300}, {"d", 250}, {"h", 200}, {"l", 400}, {"m", 100}, {"r", 150}});
  // The run sides are b and d. This confirms that the tee kept 250 against 300, so the null below
  // comes from the uneven sides.
  ASSERT_EQ(uneven->GetData("d"), 250);
  EXPECT_EQ(Cross(uneven), nullptr);
  MvProduct* even =
      Make("VRectRadiusTee", {{"a", 500}, {"b", 300}, {"d", 300}, {"h", 200}, {"l", 400}, {"m", 100}, {"r", 150}});
  const auto cross = Cross(even);
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->GetClassName(), "VRectXTee");
  // The letters do not carry over one to one: the tee's m is 100, the cross's m is 250.
  EXPECT_EQ(cross->GetData("m"), 250);
  EXPECT_EQ(cross->GetData("n"), 150);
  EXPECT_EQ(cross->GetData("b"), 300);
  EXPECT_EQ(cross->GetData("d"), 300);
}

TEST_F(Crosses, ARectangularTeeAndADovetailGetTheirCrosses) {
  MvProduct* tee = Make("VRectTee", {{"a", 600}, {"b", 400}, {"h", 300}});
  const auto cross = Cross(tee);
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->GetClassName(), "VRectXTee");
  EXPECT_EQ(cross->GetData("a"), tee->GetData("a"));
  // The cross names two measures the other way round: the tee's h of 300 becomes b, and its b of
  // 400 becomes h.
  EXPECT_EQ(cross->GetData("b"), tee->GetData("h"));
  EXPECT_EQ(cross->GetData("h"), tee->GetData("b"));
  MvProduct* dovetail = Make("VRectDovetail", {{"a", 500}, {"b", 300}, {"h", 200}});
  const auto dovetailCross = Cross(dovetail);
  ASSERT_NE(dovetailCross, nullptr);
  EXPECT_EQ(dovetailCross->GetClassName(), "VRectDovetailX");
  EXPECT_EQ(dovetailCross->GetData("d"), dovetail->GetData("b"));
}

TEST_F(Crosses, ABendOrAStraightHasNoCross) {
  EXPECT_EQ(Cross(Make("VCircBend", {{"diameter1", 200}, {"angle", 90}})), nullptr);
  EXPECT_EQ(Cross(Make("VCircStraight", {{"diameter", 200}})), nullptr);
  // A null tee is a permitted input and gives null, like a product without a cross.
  EXPECT_EQ(Cross(nullptr), nullptr);
}

// The flat-oval crosses take their extra measure, and a reducer tee's reduced run, from
// the tee's parameters.
TEST_F(Crosses, AFlatOvalTeeGetsTheCrossOfItsRow) {
  MvProduct* lateral = Make("VFlatOvalReducerLateralTee", {{"width1", 250}, {"height1", 150}, {"width3", 200},
                                                           {"height3", 100}, {"width2", 200}, {"height2", 150}});
  std::vector<double> p;
  lateral->GetParams(p);
  // Guards the fixed index 9 and the indexes counted from the end; with ten entries the latter are
  // 7 and 8.
  ASSERT_GE(p.size(), 10u);
  const auto cross = Cross(lateral);
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->GetClassName(), "VFlatOvalReducerLateralX");
  EXPECT_EQ(cross->GetData("angle"), p[9]);
  EXPECT_EQ(cross->GetData("width2"), p[p.size() - 3]);
  EXPECT_EQ(cross->GetData("height2"), p[p.size() - 2]);
  EXPECT_EQ(cross->GetData("width4"), p[2]);

  MvProduct* boot = Make("VFlatOvalBootCircTee", {{"width1", 250}, {"height1", 150}, {"diameter3", 125}});
  // The vector is used again, so it is emptied first; leftovers from the lateral tee would shift
  // the indexes if the new values were appended.
  p.clear();
  boot->GetParams(p);
  ASSERT_GE(p.size(), 10u);
  const auto bootCross = Cross(boot);
  ASSERT_NE(bootCross, nullptr);
  EXPECT_EQ(bootCross->GetClassName(), "VFlatOvalBootCircX");
  // Index 9 means something else for each tee: the angle for the lateral one, the boot offset
  // here. Index 2 supplies the fourth side in both.
  EXPECT_EQ(bootCross->GetData("bootOffset"), p[9]);
  EXPECT_EQ(bootCross->GetData("diameter4"), p[2]);
}

// --- The quarter turn.

class RotateAgainstJoint : public Factories {
 protected:
  // P's joint 1 at the origin facing +x with second axis y1; Q's joint 0 facing it with
  // second axis y2; answers whether Q was turned (its joint's second axis a quarter off).
  bool Turned(MvProduct* p, MvProduct* q, const AcGeVector3d& y1, const AcGeVector3d& y2) {
    // Both joints are placed afresh on each call, so a pair can be used again without carrying
    // over an earlier turn.
    PutJoint(p, 1, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), y1);
    PutJoint(q, 0, AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), y2);
    MvSystemJoin::RotateAgainstJoint(p, q, 1, 0);
    const MvSituation after = q->GetGlobalJointSituation(0);
    EXPECT_TRUE(after.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0), Loose())) << "about its own axis";
    EXPECT_TRUE(after.origin.isEqualTo(AcGePoint3d(0, 0, 0), Loose()));
    // The angle between two vectors has no sign and lies between 0 and 180, so a quarter turn
    // either way reads 90. A half turn would read 180 and fail the check below.
    const double twist = Degrees(after.yAxis.angleTo(y2));
    EXPECT_TRUE(std::abs(twist) < 1e-6 || std::abs(twist - 90) < 1e-6) << twist;
    return std::abs(twist - 90) < 1e-6;
  }
  MvProduct* Rect(double width, double height) { return Make("VRectStraight", {{"a", width}, {"b", height}}); }
};

TEST_F(RotateAgainstJoint, RectangularEndsMeetWithTheirSidesMatched) {
  const AcGeVector3d y(0, 1, 0);
  const AcGeVector3d z(0, 0, 1);
  // The rows follow one rule: turn when it brings equal sides together. With 400x200 against
  // 200x400 and parallel axes, a quarter turn puts 400 on 400; with the axes already crossed it
  // would undo that. A 300 square fits both as same and as swapped, and is treated as swapped.
  const struct {
    double pw, ph, qw, qh;
    AcGeVector3d y2;
    bool turned;
  } cases[] = {
      {400, 200, 200, 400, y, true},    // swapped, parallel
      {400, 200, 200, 400, z, false},   // swapped, crossed already
      {400, 200, 400, 200, z, true},    // same, crossed
      {400, 200, 400, 200, y, false},   // same, parallel
      {400, 200, 400, 200, -y, false},  // same, antiparallel
      {300, 300, 300, 300, y, true},    // squares count as crossed
      {300, 300, 300, 300, z, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " against " << c.qw << "x" << c.qh << ", y2 "
                                    << c.y2.y << "," << c.y2.z);
    // Cleared before the new pair is made, so the fresh products are not among those removed.
    table.Clear(true);
    EXPECT_EQ(Turned(Rect(c.pw, c.ph), Rect(c.qw, c.qh), y, c.y2), c.turned);
  }
}

// Two circular ends: a second axis along +z counts as crossed.
TEST_F(RotateAgainstJoint, CircularEndsTurnByTheirSecondAxes) {
  const AcGeVector3d y(0, 1, 0);
  const AcGeVector3d z(0, 0, 1);
  // With no second axis along +z, the ends turn when the axes are square, as for y and -z. With at
  // least one along +z the answer is reversed: z and z turn, y and z do not. The sign therefore
  // matters.
  const struct {
    AcGeVector3d y1, y2;
    bool turned;
  } cases[] = {
      {y, y, false}, {y, -z, true}, {z, z, true}, {z, y, false}, {y, z, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "y1 " << c.y1.y << "," << c.y1.z << " y2 " << c.y2.y << "," << c.y2.z);
    table.Clear(true);
    MvProduct* p = Make("VCircStraight", {{"diameter", 200}});
    MvProduct* q = Make("VCircStraight", {{"diameter", 200}});
    EXPECT_EQ(Turned(p, q, c.y1, c.y2), c.turned);
  }
}

// Ends of two shapes never count as crossed: turned when square.
TEST_F(RotateAgainstJoint, EndsOfTwoShapesTurnWhenSquare) {
  MvProduct* rect = Rect(400, 200);
  MvProduct* round = Make("VCircStraight", {{"diameter", 200}});
  EXPECT_TRUE(Turned(rect, round, AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
  // Parallel axes need no turn. The round end was turned by the call before, but is put back to y2
  // before this one is judged.
  EXPECT_FALSE(Turned(rect, round, AcGeVector3d(0, 1, 0), AcGeVector3d(0, 1, 0)));
}

}  // namespace
