// Flanges on whole products in the default country ("SE", where types 1 and 52 are
// allowed on every joint and type 1 is 25 mm long).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FlangeTestProducts.h"
#include "catalogue/MvProportions.h"
#include "product/VFlatOvalFlanged.h"
#include "product/VRectFlangedLegs.h"
#include "settings/MvRegUnits.h"

namespace {

class VRectFlangedProductTest : public FlangeProductTest {
 protected:
  // The expected numbers hold for "SE" and millimetres only. The country is asserted so that a
  // different setting on the machine fails here and not as a row of wrong lengths.
  void SetUp() override {
    FlangeProductTest::SetUp();
    MvRegUnits::SetMeasureUnit("mm");
    ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  }
};

// Joints at the indices 0 (type 3), 1 (plain), 2 (type 52, status 7, locked) and 5
// (type 1): the positions 0 to 3.
class MixedJointsTest : public VRectFlangedProductTest {
 protected:
  void SetUp() override {
    VRectFlangedProductTest::SetUp();
    product.joints.Insert(new VRectFlanged(3), 0);
    product.joints.Insert(new MvRectJoint, 1);
    product.joints.Insert(new VRectFlanged(52), 2);
    // Indices 3 and 4 stay unused, so this joint has index 5 but position 3. Mixing up the two in
    // a call would reach no joint.
    product.joints.Insert(new VRectFlanged(1), 5);
    product.Flange(2)->flangeStatus = 7;
    product.Flange(2)->LockFlange(true);
  }

  TestRectStraight product;
};

TEST_F(MixedJointsTest, PositionsCountEveryJoint) {
  // A plain joint counts as a position but answers type 0, status 0 and unlocked, the same as a
  // position past the end or below zero. Type 3 continues as 1, while 52 continues as itself.
  const struct {
    int position;
    RectFlangedType type;
    RectFlangedType forContinue;
    RectFlangedStatus status;
    bool locked;
  } cases[] = {{0, 3, 1, 0, false}, {1, 0, 0, 0, false}, {2, 52, 52, 7, true},
               {3, 1, 1, 0, false}, {4, 0, 0, 0, false}, {5, 0, 0, 0, false}, {-1, 0, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&product, c.position, false), c.type);
    EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&product, c.position, true), c.forContinue);
    EXPECT_EQ(VRectFlanged::GetFlangeStatusFromProduct(&product, c.position), c.status);
    EXPECT_EQ(VRectFlanged::IsFlangeLockedOnProduct(&product, c.position), c.locked);
  }
  // Without a position the product answers with its type 3 joint at the front, or with 1 when
  // asked for the type to continue with.
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&product, false), 3);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(&product, true), 1);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(nullptr, 0, false), 0);
  EXPECT_EQ(VRectFlanged::GetFlangeTypeFromProduct(nullptr, false), 0);
  EXPECT_EQ(VRectFlanged::GetFlangeStatusFromProduct(nullptr, 0), 0);
  EXPECT_FALSE(VRectFlanged::IsFlangeLockedOnProduct(nullptr, 0));
}

TEST_F(MixedJointsTest, LockAndStatus) {
  VRectFlanged::LockFlangeOnProduct(&product, 2, false);
  EXPECT_FALSE(product.Flange(2)->IsFlangeLocked());
  // Position 3 is the joint at index 5, which the next check reads by its index.
  VRectFlanged::LockFlangeOnProduct(&product, 3, true);
  EXPECT_TRUE(product.Flange(5)->IsFlangeLocked());
  // A locked joint keeps its status; a loose status needs the country's consent.
  VRectFlanged::SetFlangeStatusOnProduct(&product, 3, 1);
  EXPECT_EQ(product.Flange(5)->GetFlangeStatus(), 0);
  VRectFlanged::LockFlangeOnProduct(&product, 3, false);
  VRectFlanged::SetFlangeStatusOnProduct(&product, 3, 1);
  EXPECT_EQ(product.Flange(5)->GetFlangeStatus(), 1);
  // This joint was unlocked above, so the refusal comes from its type: 52 may not be loose in "SE"
  // and the status stays 7. Status 2 isn't loose and is taken.
  VRectFlanged::SetFlangeStatusOnProduct(&product, 2, 1);
  EXPECT_EQ(product.Flange(2)->GetFlangeStatus(), 7);
  VRectFlanged::SetFlangeStatusOnProduct(&product, 2, 2);
  EXPECT_EQ(product.Flange(2)->GetFlangeStatus(), 2);
  // A null product is ignored; these two calls only have to return.
  VRectFlanged::LockFlangeOnProduct(nullptr, 0, true);
  VRectFlanged::SetFlangeStatusOnProduct(nullptr, 0, 1);
}

TEST_F(MixedJointsTest, CurrentTypeAndLengthFromTheProduct) {
  product.Flange(0)->flangeLength = 99.0;
  // The answer is 25 although the first joint stores 99, so the length comes from the type and not
  // from the joint.
  EXPECT_EQ(VRectFlanged::GetFlangeLengthFromProduct(&product), 25.0);
  EXPECT_EQ(VRectFlanged::GetFlangeLengthFromProduct(nullptr), 0.0);
  // Starting from 11 makes the next change visible, since the expected 0 is also the value the
  // fixture begins with.
  VRectFlanged::SetCurrentFlangeType(11);
  // Position 1 is a plain joint. In a product that has flanged joints elsewhere it sets the
  // current type to 0.
  VRectFlanged::SetCurrentFlangeTypeFromProduct(&product, 1, false);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeType(), 0);
  VRectFlanged::SetCurrentFlangeTypeFromProduct(&product, 0, true);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeType(), 1);
  VRectFlanged::SetCurrentFlangeTypeFromProduct(&product, false);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeType(), 3);

  // A product without any flanged joint leaves the current type alone, and so does null: the 3 set
  // above survives all three calls. This differs from the plain joint in the mixed product, which
  // set it to 0.
  TestRectStraight plain;
  plain.joints.Insert(new MvRectJoint, 0);
  VRectFlanged::SetCurrentFlangeTypeFromProduct(&plain, 0, false);
  VRectFlanged::SetCurrentFlangeTypeFromProduct(&plain, false);
  VRectFlanged::SetCurrentFlangeTypeFromProduct(nullptr, false);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeType(), 3);
  EXPECT_EQ(VRectFlanged::GetFlangeLengthFromProduct(&plain), 0.0);
}

TEST_F(VRectFlangedProductTest, CopyFlangeDataNeedsOneClassAndAsManyHardJoints) {
  TestRectStraight source;
  source.AddFlanges({1, 52});
  source.Flange(0)->systemType = "Exhaust";
  source.Flange(0)->dimension.Set(300, 500);
  source.Flange(1)->flangeStatus = 1;
  source.Flange(1)->LockFlange(true);
  TestRectStraight target;
  target.AddFlanges({0, 0});
  TestRectBend bend;
  bend.AddFlanges({0, 0});
  // The joint counts agree here, so the different product class alone makes the copy fail, and the
  // target keeps its type.
  EXPECT_FALSE(VRectFlanged::CopyFlangeData(&bend, &source));
  EXPECT_EQ(bend.Flange(0)->GetFlangeType(), 0);
  EXPECT_FALSE(VRectFlanged::CopyFlangeData(&target, nullptr));
  TestRectStraight shorter;
  shorter.AddFlanges({0});
  // The class agrees this time, but one joint faces two.
  EXPECT_FALSE(VRectFlanged::CopyFlangeData(&shorter, &source));

  ASSERT_TRUE(VRectFlanged::CopyFlangeData(&target, &source));
  EXPECT_EQ(target.Flange(0)->GetFlangeType(), 1);
  EXPECT_EQ(target.Flange(0)->GetFlangeLength(), 25.0);
  EXPECT_EQ(target.Flange(0)->systemType, "Exhaust");
  EXPECT_EQ(target.Flange(0)->dimension.GetWidth(), 500.0);
  EXPECT_EQ(target.Flange(1)->GetFlangeType(), 52);
  // The copy goes past the country's rule: asking for status 1 on type 52 is refused in "SE", yet
  // the status is carried over together with the lock.
  EXPECT_EQ(target.Flange(1)->GetFlangeStatus(), 1);
  EXPECT_TRUE(target.Flange(1)->IsFlangeLocked());
}

TEST_F(VRectFlangedProductTest, CopyLeavesJointsWhereEitherIsPlain) {
  TestRectStraight source;
  source.AddFlanges({1});
  source.joints.Insert(new MvRectJoint, 1);
  TestRectStraight target;
  target.joints.Insert(new MvRectJoint, 0);
  // AddFlanges goes on at index 1, behind the plain joint. The source has its flange at 0 and its
  // plain joint at 1, so at neither index are both sides flanged. The call still succeeds, because
  // class and number of joints agree, but it changes nothing.
  target.AddFlanges({0});
  ASSERT_TRUE(VRectFlanged::CopyFlangeData(&target, &source));
  EXPECT_EQ(target.Flange(1)->GetFlangeType(), 0);
}

TEST_F(VRectFlangedProductTest, SharpBendLegMakesRoomAfterTheCorner) {
  TestRectSharpBend bend;
  bend.angle = std::numbers::pi / 2;
  bend.r = 100;
  bend.e = 110;
  bend.f = 200;
  // The corner uses up 100 of the leg, so e = 110 leaves 10 where 20 are needed and e grows by 10.
  // With f = 200 there are 100 left and nothing changes.
  VRectFlangedLegs::FitSharpBendLeg(bend, "e", 20);
  EXPECT_NEAR(bend.e, 120, 1e-9);
  VRectFlangedLegs::FitSharpBendLeg(bend, "f", 20);
  EXPECT_EQ(bend.f, 200);
  // The plain bend's rule takes nothing off for the corner: asking for 300 makes the leg 300, not
  // 400. Asking for less afterwards doesn't shorten it.
  VRectFlangedLegs::FitBendLeg(bend, "f", 300);
  EXPECT_EQ(bend.f, 300);
  VRectFlangedLegs::FitBendLeg(bend, "f", 20);
  EXPECT_EQ(bend.f, 300);
}

TEST_F(VRectFlangedProductTest, TeeLegsGrowWhereTheirJointIsFlanged) {
  TestRectTee tee;
  tee.l = 1000;
  tee.h = 200;
  tee.n = 300;
  tee.r = 100;
  tee.m = 150;
  tee.AddFlanges({1, 1, 1});
  tee.Flange(1)->LockFlange(true);
  // The branch has m - r = 50 and needs 60, so m becomes 160. Upstream, n - r = 200 is enough, and
  // so is l - n - h - r = 400 downstream. The lock on joint 1 doesn't keep its leg from growing.
  VRectFlangedLegs::FitTee(tee, 60);
  EXPECT_EQ(tee.l, 1000);
  EXPECT_EQ(tee.m, 160);
  EXPECT_EQ(tee.n, 300);
  // Length, branch and branch position are each set by a call of their own, even though only m
  // gets a new value here.
  EXPECT_EQ(tee.setDataCalls, 3);
  for (int index = 0; index < 3; ++index) EXPECT_EQ(tee.Flange(index)->GetFlangeLength(), 60) << index;

  // Only flanged joints make their leg grow: upstream 200 and downstream 400 both grow
  // to 500 when only joints 0 and 2 are flanged.
  TestRectTee plainBranch;
  plainBranch.l = 1000;
  plainBranch.h = 200;
  plainBranch.n = 300;
  plainBranch.r = 100;
  plainBranch.m = 150;
  plainBranch.AddFlanges({1});
  plainBranch.joints.Insert(new MvRectJoint, 1);
  plainBranch.AddFlanges({1});
  // n becomes 500 + 100 = 600, and l becomes 600 + 200 + 100 + 500 = 1400. The branch keeps m =
  // 150 because its joint is plain.
  VRectFlangedLegs::FitTee(plainBranch, 500);
  EXPECT_EQ(plainBranch.l, 1400);
  EXPECT_EQ(plainBranch.m, 150);
  EXPECT_EQ(plainBranch.n, 600);

  // The length, then the branch, then the branch position.
  tee.changed.clear();
  // This time all three values are too small: l goes to 1400, m to 500 + 100 = 600 and n to 600.
  // The list was cleared before the call, so it holds the changes of this fitting alone, in their
  // order.
  VRectFlangedLegs::FitTee(tee, 500);
  EXPECT_EQ(tee.changed, (std::vector<std::string>{"l", "m", "n"}));
}

TEST_F(VRectFlangedProductTest, SettingOneJointsTypeFitsItsLeg) {
  TestRectBend bend;
  bend.e = 10;
  bend.f = 10;
  bend.AddFlanges({0, 0});
  // On a plain bend joint 0 belongs to leg f and joint 1 to leg e. The sharp bend below has it the
  // other way round, with joint 0 on e. Swapping the legs for one class would therefore go wrong
  // for the other.
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 0, 1);
  EXPECT_EQ(bend.Flange(0)->GetFlangeType(), 1);
  EXPECT_EQ(bend.Flange(0)->GetFlangeLength(), 25);
  EXPECT_EQ(bend.e, 10);
  EXPECT_EQ(bend.f, 25);
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 1, 1);
  EXPECT_EQ(bend.e, 25);

  TestRectSharpBend sharp;
  sharp.angle = std::numbers::pi / 2;
  sharp.r = 100;
  sharp.e = 110;
  sharp.f = 200;
  sharp.AddFlanges({0, 0});
  VRectFlanged::SetFlangeTypeOnProduct(&sharp, 0, 1);
  // The corner takes 100 and type 1 needs 25.
  EXPECT_NEAR(sharp.e, 125, 1e-9);
  EXPECT_EQ(sharp.f, 200);
}

TEST_F(VRectFlangedProductTest, SettingOneJointsTypeNeedsAnAllowedTypeAndAnUnlockedFlange) {
  TestRectStraight straight;
  straight.AddFlanges({0, 0});
  straight.joints.Insert(new MvRectJoint, 2);
  straight.Flange(1)->LockFlange(true);
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 0, 11);  // not offered in "SE"
  // Four more reasons to do nothing follow: a locked joint, a plain joint, an index without a
  // joint and a null product.
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 1, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 2, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&straight, 3, 1);
  VRectFlanged::SetFlangeTypeOnProduct(nullptr, 0, 1);
  EXPECT_EQ(straight.Flange(0)->GetFlangeType(), 0);
  EXPECT_EQ(straight.Flange(1)->GetFlangeType(), 0);
  // A bend has legs that a type change refits: refused changes leave them alone.
  TestRectBend bend;
  bend.AddFlanges({0, 0});
  bend.joints.Insert(new MvRectJoint, 2);
  bend.Flange(1)->LockFlange(true);
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 0, 11);
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 1, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 2, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 3, 1);
  EXPECT_EQ(bend.e, 0);
  EXPECT_EQ(bend.f, 0);
  // A refused change must stop before the fitting. Even writing back unchanged values would count
  // as a call here.
  EXPECT_EQ(bend.setDataCalls, 0);

  TestLowImpulsRect terminal;
  terminal.e = 1;
  terminal.AddFlanges({0, 0});
  // Type 1 is allowed on the joints of a straight in "SE", but this class refuses it, both for one
  // joint and for the whole product.
  VRectFlanged::SetFlangeTypeOnProduct(&terminal, 0, 1);
  VRectFlanged::SetFlangeTypeOnProduct(&terminal, 1);
  EXPECT_EQ(terminal.Flange(0)->GetFlangeType(), 0);
  EXPECT_EQ(terminal.Flange(1)->GetFlangeType(), 0);
}

TEST_F(VRectFlangedProductTest, SettingEveryJointsTypeSkipsLockedAndHighIndices) {
  TestRectBend bend;
  bend.AddFlanges({0, 0, 0});
  bend.Flange(1)->LockFlange(true);
  // Index 3 stays free, so the list has four entries and its last index is 4. The call for the
  // whole product doesn't reach that joint, which keeps type 0 although it is unlocked.
  bend.joints.Insert(new VRectFlanged(0), 4);
  bend.e = 10;
  bend.f = 30;
  VRectFlanged::SetFlangeTypeOnProduct(&bend, 1);
  EXPECT_EQ(bend.Flange(0)->GetFlangeType(), 1);
  EXPECT_EQ(bend.Flange(1)->GetFlangeType(), 0);
  EXPECT_EQ(bend.Flange(2)->GetFlangeType(), 1);
  EXPECT_EQ(bend.Flange(4)->GetFlangeType(), 0);
  // The legs are fitted for the product as a whole: e grows from 10 to 25 although joint 1, which
  // belongs to it, is locked. With 30, f is long enough already.
  EXPECT_EQ(bend.e, 25);
  EXPECT_EQ(bend.f, 30);
}

TEST_F(VRectFlangedProductTest, TeeTypesKeepTheirLengthUntilTheLegsAreFitted) {
  TestRectTee tee;
  tee.l = 1000;
  tee.h = 200;
  tee.n = 300;
  tee.r = 100;
  tee.m = 110;
  tee.AddFlanges({0, 0, 0});
  tee.Flange(2)->LockFlange(true);
  // Setting one joint of a tee fits all its legs. The branch has m - r = 10 and needs 25, so m
  // becomes 125 although the change was made on joint 0; the main run has room and keeps its
  // length.
  VRectFlanged::SetFlangeTypeOnProduct(&tee, 0, 1);
  EXPECT_EQ(tee.Flange(0)->GetFlangeType(), 1);
  EXPECT_EQ(tee.m, 125);
  EXPECT_EQ(tee.l, 1000);
  // The locked joint keeps its type but takes the length.
  EXPECT_EQ(tee.Flange(2)->GetFlangeType(), 0);
  EXPECT_EQ(tee.Flange(2)->GetFlangeLength(), 25);
}

TEST_F(VRectFlangedProductTest, InOutLengthWithoutLengthsInTheClassTable) {
  VRectFlanged joint(1);
  // The stored 33 differs from the 25 of type 1, so each result shows its source: the joint, the
  // table or neither.
  joint.flangeLength = 33;
  TestRectStraight straight;
  straight.AddFlanges({1});
  TestFlatOvalProduct flatOval;
  // For a straight in "SE" the answer is 0, not the joint's own length. The stored 33 comes back
  // for a product that isn't rectangular, for no product, and for the countries "NO" and "".
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "SE", &straight), 0.0);
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "SE", &flatOval), 33);
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "SE", nullptr), 33);
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "NO", &straight), 33);
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "", &straight), 33);
  // The country comes from the caller.
  EXPECT_EQ(VRectFlanged::GetInOutLength(&joint, "DK", &straight), 25);
  EXPECT_EQ(VRectFlanged::GetInOutLength(nullptr, "DK", &straight), 0.0);
}

TEST_F(VRectFlangedProductTest, FlangeCodes) {
  const std::string standard = VRectFlanged::GetFlangeTypeAsString(1);
  TestRectStraight straight;
  straight.AddFlanges({1, 1});
  straight.Flange(1)->flangeStatus = 1;
  // The strings start out filled, to show that codes without a joint are cleared and not just
  // left.
  std::string codes[4] = {"x", "x", "x", "x"};
  VRectFlanged::GenerateFlangeCodes(&straight, codes[0], codes[1], codes[2], codes[3]);
  EXPECT_EQ(codes[0], standard);
  // Status 1 adds a "P" to the code of that joint alone.
  EXPECT_EQ(codes[1], standard + "P");
  EXPECT_EQ(codes[2], "");
  EXPECT_EQ(codes[3], "");

  TestRectTee tee;
  tee.AddFlanges({0, 1, 52});
  tee.Flange(0)->flangeStatus = 1;
  tee.model = VRectFlanged::kAkModelCode;
  VRectFlanged::GenerateFlangeCodes(&tee, codes[0], codes[1], codes[2], codes[3]);
  // With this model code a joint of type 0 gets "AK20", and its status 1 adds the "P".
  EXPECT_EQ(codes[0], "AK20P");
  EXPECT_EQ(codes[1], "");
  // The text of type 1, which joint 1 holds, comes out third and not second, so a tee's codes
  // don't follow the joint indices.
  EXPECT_EQ(codes[2], standard);
  EXPECT_EQ(codes[3], "");

  TestRectDovetail dovetail;
  dovetail.AddFlanges({0, 1});
  dovetail.model = "XX";
  VRectFlanged::GenerateFlangeCodes(&dovetail, codes[0], codes[1], codes[2], codes[3]);
  // The dovetail also departs from index order: type 1 is on joint 1, yet its text comes out
  // first. With another model code, type 0 yields no text.
  EXPECT_EQ(codes[0], standard);
  EXPECT_EQ(codes[1], "");

  VRectFlanged::GenerateFlangeCodes(nullptr, codes[0], codes[1], codes[2], codes[3]);
  // A null product still clears the four strings, which held codes from the dovetail.
  for (const std::string& code : codes) EXPECT_EQ(code, "");
}

TEST_F(VRectFlangedProductTest, SizeClasses) {
  TestRectStraight straight;
  straight.AddFlanges({0, 0});
  straight.a = 1000;
  straight.b = 400;
  // Joints of type 0 leave the choice to the larger side: 1000 gives 20, 1500 gives 30 and 2001
  // gives 40.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 20);
  straight.a = 1500;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 30);
  straight.a = 2001;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 40);
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&straight), 40);
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV3(&straight), 0);
  straight.Flange(0)->flangeType = 1;
  // A flange type with a length of its own overrides the size: a = 2001 would give 40, but type 1
  // gives its 25.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(&straight), 25);

  TestRectBend bend;
  bend.AddFlanges({0, 0});
  bend.a = 500;
  bend.b = 3000;
  bend.d = 1200;
  // The 3000 in b doesn't count for a bend, or the answer would be 40. The 1200 in d decides and
  // gives 30.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&bend), 30);
  TestRectSharpBend sharp;
  sharp.a = 500;
  sharp.d = 3000;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&sharp), 40);
  TestRectReducer reducer;
  reducer.a = 3000;
  reducer.c = 100;
  reducer.d = 200;
  // A reducer is judged by c and d here, so a = 3000 has no effect; with both at zero there is no
  // size class and the answer is 0.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&reducer), 20);
  reducer.c = reducer.d = 0;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&reducer), 0);
  TestRectDovetail dovetail;
  dovetail.a = dovetail.b = dovetail.d = 500;
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV2(&dovetail), 0);

  TestRectYBranch branch;
  branch.a = 800;
  branch.h = 1800;
  // The 1800 in h decides; a = 800 alone would stay in the lowest class, 20.
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV3(&branch), 30);
  branch.AddFlanges({0, 0, 52});
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV3(&branch), 0);  // a type without a length row
  EXPECT_EQ(VRectFlanged::GenerateFlangeCodeV1(nullptr), 0);
}

TEST_F(VRectFlangedProductTest, FlatOvalFlangesByTheProductsWidth) {
  TestFlatOvalProduct product;
  // The limit is exclusive: a width of 250 has no flanges and 250.1 has them.
  product.dimension.Set(200, 250.0);
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(&product));
  product.dimension.Set(200, 250.1);
  EXPECT_TRUE(VFlatOvalFlanged::UseFlanges(&product));
  TestRectStraight withoutDimension;
  // This product gives no dimension to measure, which counts as no flanges, like a null product.
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(&withoutDimension));
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(nullptr));

  // The limit is that of the products' proportions.
  MvProportions wider("SE");
  MvProportionValues values = wider.Millimetres();
  values.foFlangeLimit = 400.0;
  wider.SetMillimetres(values);
  // pProportions is shared by all products, and wider lives on this function's stack. The old
  // pointer must be back before the function ends, so the check in between is an EXPECT: a failing
  // ASSERT would return early and leave the pointer dangling.
  MvProportions* const own = MvProduct::pProportions;
  MvProduct::pProportions = &wider;
  // The product is still 250.1 wide, which passed under the old limit and fails under 400.
  EXPECT_FALSE(VFlatOvalFlanged::UseFlanges(&product));
  MvProduct::pProportions = own;
}

}  // namespace
