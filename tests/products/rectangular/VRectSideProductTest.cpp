// The walls of the rectangular side products: the point and direction tests, opening a
// tap's joint on a wall and connecting the tap, by country.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "joint/VCircEnd.h"
#include "joint/VCircMale.h"
#include "joint/VCircOpening.h"
#include "product/VRectFlanged.h"
#include "joint/VRectOpening.h"
#include "object/MvBuildAllClasses.h"
#include "products/rectangular/VRectDouble.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvRegUnits.h"
#include "products/rectangular/RectTestFixture.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace {

constexpr double kPi = std::numbers::pi;

using RectSide = rect_test::RectProducts;

// A straight 1000 long, 400 wide and 200 high, placed at the origin along x.
std::unique_ptr<VRectStraight> Duct() { return std::make_unique<VRectStraight>(200, 400, 1000); }

// Copies the walls out of the product so that a test can pick them by index. For Duct() index 0 is
// the top wall at z 100 and index 2 the +y wall at y 200, and the point tests below rely on that
// order.
std::vector<MvRectSide> Sides(VRectSideProduct& product) {
  std::vector<MvRectSide> sides;
  product.GetSides(sides);
  return sides;
}

// Judges one wall by itself from its frame, width and length, where CheckPoint answers for the
// product as a whole.
bool OnSide(const MvRectSide& side, const AcGePoint3d& point) {
  return VRectSideProduct::SoftJointPositionOnSurfaceIsValid(side.situation, side.width, side.length, nullptr, point,
                                                             false);
}

// The top wall spans x ±500 and y ±200 in the plane z 100. The tolerance is 1 with an exclusive
// bound, sideways as well as off the plane: y 200.999 passes and 201 fails, z 100.999 passes and
// 101 fails.
TEST_F(RectSide, APointOnAWallLiesWithinTheToleranceOfItsRectangleAndPlane) {
  auto duct = Duct();
  const std::vector<MvRectSide> sides = Sides(*duct);
  ASSERT_EQ(sides.size(), 4u);
  const MvRectSide& top = sides[0];
  EXPECT_TRUE(OnSide(top, AcGePoint3d(0, 200.999, 100)));
  EXPECT_FALSE(OnSide(top, AcGePoint3d(0, 201, 100)));
  EXPECT_TRUE(OnSide(top, AcGePoint3d(0, 0, 100.999)));
  EXPECT_FALSE(OnSide(top, AcGePoint3d(0, 0, 101)));
  // Almost a full tolerance past the end and almost a full one below the plane, so about 1.41 from
  // the wall's edge in all. It still passes because each direction is held to the tolerance
  // separately.
  EXPECT_TRUE(OnSide(top, AcGePoint3d(500.999, 0, 99.001)));
  EXPECT_FALSE(OnSide(top, AcGePoint3d(501, 0, 100)));

  // The edge of the top and the +y walls lies on both.
  const AcGePoint3d edge(100, 200, 100);
  EXPECT_TRUE(OnSide(sides[0], edge));
  EXPECT_TRUE(OnSide(sides[2], edge));
  EXPECT_FALSE(OnSide(sides[1], edge));
  EXPECT_TRUE(duct->CheckPoint(edge));
  // The centre of the duct is 100 from the nearest wall: CheckPoint asks for the surface, not for
  // the volume inside it.
  EXPECT_FALSE(duct->CheckPoint(AcGePoint3d(0, 0, 0)));
}

TEST_F(RectSide, TheWallsFollowTheProductsPlacement) {
  auto duct = Duct();
  // Turned a quarter about z and moved: the duct runs along y from (1000, -500, 0).
  duct->situation = MvSituation(AcGePoint3d(1000, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  EXPECT_TRUE(duct->CheckPoint(AcGePoint3d(1000, 450, 100)));
  // The duct's own +y axis now points along -x, so its +y wall stands at x 1000 - 200 = 800.
  EXPECT_TRUE(duct->CheckPoint(AcGePoint3d(800, 0, 0)));
  // The duct ends at y 500, so 520 is 20 past it, well beyond the tolerance.
  EXPECT_FALSE(duct->CheckPoint(AcGePoint3d(1000, 520, 100)));
}

TEST_F(RectSide, AProbeEntersAWallWithinSixtyDegreesOfItsInwardNormal) {
  auto duct = Duct();
  const AcGePoint3d target(0, 0, 100);
  // A probe from above at the angle from the inward normal (-z), towards +x.
  const auto probe = [&](double degrees, bool anyDirection, AcGePoint3d* result) {
    const double a = degrees * kPi / 180;
    const AcGeVector3d direction(std::sin(a), 0, -std::cos(a));
    AcGePoint3d found(-1, -1, -1);
    // The start is set back 50 along the probe's own direction, so that the line meets the wall at
    // the target whatever the angle. At 59 degrees it starts near (-42.9, 0, 125.8).
    const bool ok = duct->GetPossibleConnPoint(target - direction * 50, direction, nullptr, found, anyDirection);
    if (result) *result = found;
    return ok;
  };
  AcGePoint3d found;
  EXPECT_TRUE(probe(59, true, &found));
  EXPECT_NEAR(found.distanceTo(target), 0, 1e-9);
  EXPECT_FALSE(probe(61, true, nullptr));
  EXPECT_FALSE(probe(30, false, nullptr)) << "without anyDirection a branch must be perpendicular";
  EXPECT_TRUE(probe(0, false, nullptr));

  // A probe from inside the duct meets the wall from behind.
  AcGePoint3d untouched(7, 7, 7);
  // The line does run into the top wall, but along its outward normal, which is refused. On
  // refusal the output point must keep the value the caller gave it.
  EXPECT_FALSE(duct->GetPossibleConnPoint(AcGePoint3d(0, 0, 50), AcGeVector3d(0, 0, 1), nullptr, untouched, true));
  EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
}

TEST_F(RectSide, TheConnectionFrameLiesOnTheWallFacingOut) {
  auto duct = Duct();
  VRectFlanged joint;
  MvSituation frame;
  // The point hangs 200 above the top wall and is dropped straight onto it, keeping x 100 and y
  // 150. The frame's x axis is then the wall's outward normal and its y axis runs along the duct.
  ASSERT_TRUE(duct->GetPossibleConnPoint(AcGePoint3d(100, 150, 300), &joint, frame));
  EXPECT_NEAR(frame.origin.distanceTo(AcGePoint3d(100, 150, 100)), 0, 1e-9);
  EXPECT_NEAR((frame.xAxis - AcGeVector3d(0, 0, 1)).length(), 0, 1e-12);
  EXPECT_NEAR((frame.yAxis - AcGeVector3d(1, 0, 0)).length(), 0, 1e-12);
  EXPECT_FALSE(duct->GetPossibleConnPoint(AcGePoint3d(100, 300, 300), &joint, frame)) << "off every wall";
}

// A branch end of that kind on the top wall at (x, 0, 100 + off), facing into the duct.
template <class Kind>
std::unique_ptr<Kind> BranchEnd(double x, double off = 0) {
  auto end = std::make_unique<Kind>();
  // The x axis of an end points the way it faces, here down into the duct. The opening made for it
  // must point the opposite way, which the next test checks.
  end->situation = MvSituation(AcGePoint3d(x, 0, 100 + off), AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0));
  return end;
}

TEST_F(RectSide, AnOpeningFacesABranchEndOnAWall) {
  auto duct = Duct();
  auto flanged = BranchEnd<VRectFlanged>(-200);
  flanged->dimension.Set(100, 150);
  int index = -1;
  ASSERT_TRUE(duct->MakeOpeningJoint(flanged.get(), index));
  // The duct's two ends hold the joint indices 0 and 1, so the first opening gets 2 and the next
  // one 3.
  EXPECT_EQ(index, 2);
  auto* opening = VRectOpening::Cast(std::as_const(duct->joints)[2u]);
  ASSERT_NE(opening, nullptr);
  EXPECT_FALSE(opening->IsHard());
  EXPECT_EQ(opening->dimension.GetHeight(), 100);
  EXPECT_EQ(opening->dimension.GetWidth(), 150);
  EXPECT_NEAR(opening->situation.origin.distanceTo(AcGePoint3d(-200, 0, 100)), 0, 1e-9);
  EXPECT_NEAR((opening->situation.xAxis - AcGeVector3d(0, 0, 1)).length(), 0, 1e-12) << "facing out";

  // Half a unit above the wall is still within the tolerance. The opening is not pulled down onto
  // the wall: it stays at z 100.5, where it meets the end exactly.
  auto circular = BranchEnd<VCircEnd>(200, 0.5);
  circular->dimension.Set(125);
  ASSERT_TRUE(duct->MakeOpeningJoint(circular.get(), index));
  EXPECT_EQ(index, 3);
  auto* round = VCircOpening::Cast(std::as_const(duct->joints)[3u]);
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->dimension.GetWidth(), 125);
  EXPECT_NEAR(round->situation.origin.z, 100.5, 1e-9) << "the branch end's own position";
}

TEST_F(RectSide, NoOpeningForAnEndOffTheWallTiltedOrOfAKindThatCannotMeetOne) {
  auto duct = Duct();
  int index = -1;
  // A refusal counts only if the call fails, the index keeps its -1 and the duct has no soft
  // joint. The index is reset first so that a value from an earlier call cannot decide the result.
  const auto refused = [&](MvJoint* end) {
    index = -1;
    return !duct->MakeOpeningJoint(end, index) && index == -1 && duct->joints.NumberOfSoftJoints() == 0;
  };
  EXPECT_TRUE(refused(BranchEnd<VRectFlanged>(0, 2 * MvGe::DistTol()).get())) << "two tolerances off the wall";
  EXPECT_TRUE(refused(BranchEnd<VCircMale>(0).get()));
  auto six = BranchEnd<VRectFlanged>(0);
  six->SetFlangeType(6);
  EXPECT_TRUE(refused(six.get())) << "flange type 6 meets no opening";
  auto tilted = BranchEnd<VRectFlanged>(0);
  const double a = 5 * kPi / 180;
  // Only the direction the end faces is turned, by 5 degrees; its origin stays on the wall, so the
  // angle alone causes the refusal.
  tilted->situation.xAxis = AcGeVector3d(std::sin(a), 0, -std::cos(a));
  EXPECT_TRUE(refused(tilted.get())) << "tilted beyond the angle tolerance";
  auto four = BranchEnd<VRectFlanged>(0);
  four->SetFlangeType(4);
  // The counterpart to type 6: an opening is made for type 4. This must stay the last check,
  // because the duct then has a soft joint and refused() could no longer return true for it.
  EXPECT_FALSE(refused(four.get()));
}

TEST_F(RectSide, AProductWithoutWallsTakesNoTap) {
  MvBuildAllClasses();
  VRectDouble fitting;
  VRectStraight branch(100, 150, 500);
  const size_t before = fitting.joints.GetEntries().size();
  EXPECT_FALSE(fitting.ConnectToSide(&branch, 0));
  // The number of joints is compared as well as the answer, so that an opening left over from the
  // failed attempt would show.
  EXPECT_EQ(fitting.joints.GetEntries().size(), before);
  EXPECT_FALSE(fitting.CheckPoint(AcGePoint3d(0, 0, 0)));
}

// A branch duct 100 x 150 whose joint 0 sits on the top wall of Duct() at x.
std::unique_ptr<VRectStraight> Tap(double x) {
  return rect_test::BranchDuct(AcGePoint3d(x, 0, 100), AcGeVector3d(0, 0, -1));
}

// Points at the branch's own joint 0, so a flange type or lock set through it changes the branch
// itself. It must not be used after the branch is gone.
VRectFlanged* BranchFlange(VRectStraight& branch) {
  return VRectFlanged::Cast(std::as_const(branch.joints)[0u]);
}

TEST_F(RectSide, ConnectingATapJoinsBothProducts) {
  auto duct = Duct();
  auto branch = Tap(-100);
  ASSERT_TRUE(duct->ConnectToSide(branch.get(), 0));
  ASSERT_EQ(duct->joints.NumberOfSoftJoints(), 1);
  EXPECT_EQ(duct->connections.size(), 1);
  EXPECT_EQ(branch->connections.size(), 1);
  // Each product records the connection under its own joint: index 2 is the new opening on the
  // duct, 0 the end of the branch passed to ConnectToSide.
  EXPECT_EQ(duct->connections.GetAt(0)->jointIndex, 2);
  EXPECT_EQ(branch->connections.GetAt(0)->jointIndex, 0);
}

TEST_F(RectSide, ATapWhoseEndIsJoinedAlreadyIsRefusedAndLeavesNothingBehind) {
  auto duct = Duct();
  auto other = Duct();
  auto branch = Tap(-100);
  ASSERT_TRUE(branch->ConnectWith(other.get(), 0, 0));
  // Set after the first connection, so that type 4 without a lock is what the refused attempt
  // finds. The checks below then show that it changed neither.
  BranchFlange(*branch)->SetFlangeType(4);
  EXPECT_FALSE(duct->ConnectToSide(branch.get(), 0));
  EXPECT_EQ(duct->joints.NumberOfSoftJoints(), 0);
  EXPECT_EQ(duct->connections.size(), 0);
  EXPECT_EQ(BranchFlange(*branch)->GetFlangeType(), 4);
  EXPECT_FALSE(BranchFlange(*branch)->IsFlangeLocked());
}

// In the child's country: the flange type and lock a tap's flanged end gets (from type 0,
// unlocked), and that a locked flange of type 4 keeps its type.
void ExpectTapFlange(int type, bool locked) {
  // The country tests run without the fixture, so the classes, the distance tolerance and the
  // absence of a proportions table are set here, before the first product is built.
  MvBuildAllClasses();
  MvGe::distanceTolerance = 1.0;
  MvProduct::pProportions = nullptr;
  auto duct = Duct();
  auto branch = Tap(-100);
  // Fixes the starting point: a type other than 0 further down can only come from the connection.
  ASSERT_EQ(BranchFlange(*branch)->GetFlangeType(), 0);
  ASSERT_TRUE(duct->ConnectToSide(branch.get(), 0));
  EXPECT_EQ(BranchFlange(*branch)->GetFlangeType(), type);
  EXPECT_EQ(BranchFlange(*branch)->IsFlangeLocked(), locked);

  // A second tap on the same duct, 300 further along. Its lock has to hold even in a country whose
  // rule gives the first tap type 29 or 48.
  auto fixed = Tap(200);
  BranchFlange(*fixed)->SetFlangeType(4);
  BranchFlange(*fixed)->LockFlange(true);
  ASSERT_TRUE(duct->ConnectToSide(fixed.get(), 0));
  EXPECT_EQ(BranchFlange(*fixed)->GetFlangeType(), 4);
  EXPECT_TRUE(BranchFlange(*fixed)->IsFlangeLocked());
}

// Runs the DISABLED_ test of each country in a child of its own. Suite and country are passed as
// text and have to match the test names below, so a new country needs an entry in this list and a
// test there.
TEST(RectSideCountry, ATapsFlangeByCountry) {
  for (const char* country : {"DE", "RO", "BG", "BE", "SE", "DK"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("RectTapFlangeInCountry", country, &output)) << country << "\n"
                                                                                          << output;
  }
}

// The DISABLED_ prefix makes GoogleTest skip these in a normal run, where the country would not be
// the one they expect.
TEST(RectTapFlangeInCountry, DISABLED_DE) { ExpectTapFlange(29, true); }
TEST(RectTapFlangeInCountry, DISABLED_RO) { ExpectTapFlange(29, true); }
TEST(RectTapFlangeInCountry, DISABLED_BG) { ExpectTapFlange(29, true); }
TEST(RectTapFlangeInCountry, DISABLED_BE) { ExpectTapFlange(48, true); }
// In SE and DK connecting leaves the flange as it was, with type 0 and no lock.
TEST(RectTapFlangeInCountry, DISABLED_SE) { ExpectTapFlange(0, false); }
TEST(RectTapFlangeInCountry, DISABLED_DK) { ExpectTapFlange(0, false); }

}  // namespace
