// The tees, cross tees, radius tees, dovetails and Y-branches in a Swedish installation:
// their defaults, validity, surfaces, walls and taps, and the tee's radius rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectDovetail.h"
#include "products/rectangular/VRectDovetailX.h"
#include "products/rectangular/VRectRadiusTee.h"
#include "products/rectangular/VRectSharpDovetail.h"
#include "products/rectangular/VRectSharpRadiusTee.h"
#include "products/rectangular/VRectTee.h"
#include "products/rectangular/VRectXTee.h"
#include "products/rectangular/VRectYBranch.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

using RectTees = rect_test::RectProducts;

// Builds a product from its default state and fills it by the letters of its sizes. SetData also
// completes the sizes that are not given, so a test can name a few and check what the others
// become. Tee() below uses the constructor instead, which completes nothing.
template <class Product>
std::unique_ptr<Product> Set(const MvObject::DataMap& data) {
  auto product = std::make_unique<Product>();
  product->SetData(data);
  return product;
}

// The joint's place in product coordinates, without the placement in the drawing that
// GetGlobalJointPosition works with.
AcGePoint3d JointAt(MvProduct& product, unsigned int index) {
  return std::as_const(product.joints)[index]->situation.origin;
}

// The tee of a 400, b 600, d 500, h 300, n 225, l 750, m 125, no defaults run.
std::unique_ptr<VRectTee> Tee() { return std::make_unique<VRectTee>(600, 300, 500, 400, 225, 750, 125); }

TEST_F(RectTees, TheTeesSurfaceGrowsWithTheThickness) {
  // The surfaces below are those of a Swedish installation, so the test stops here if another
  // country is set.
  ASSERT_EQ(MvRegUnits::GetCountryName(), "SE");
  EXPECT_DOUBLE_EQ(Tee()->Area(0), 1525000);
  EXPECT_DOUBLE_EQ(Tee()->Area(10), 1632600);
}

TEST_F(RectTees, TheTeeIsInsertedByItsMainEndsAndDrawnFromItsParameters) {
  auto tee = Tee();
  // The constructor takes no radius and fills in none, so it is set by hand to appear as the last
  // parameter.
  tee->radius = 100;
  EXPECT_TRUE(tee->IsInsertable());
  int first = -1, second = -1;
  tee->GetInsertJointIndices(first, second);
  EXPECT_EQ(first, 0);
  // Joint 1 is the branch, so the two ends of the main run are 0 and 2 and not neighbours.
  EXPECT_EQ(second, 2);
  std::vector<double> params;
  tee->GetParams(params);
  // The length itself is not in the list. The sixth value is the part of the run behind the
  // branch, l - n - h = 750 - 225 - 300 = 225, which here happens to equal the inlet part n before
  // it.
  EXPECT_EQ(params, (std::vector<double>{600, 300, 500, 400, 225, 225, 125, 100}));
  EXPECT_EQ(tee->MaxSideLength(), 600);
}

TEST_F(RectTees, TheTeesWallsCarryTapsButNotItsBranchSide) {
  VRectTee tee(600, 300, 500, 400, 200, 1000, 125);
  std::vector<MvRectSide> sides;
  tee.GetLocalSides(sides);
  ASSERT_EQ(sides.size(), 7u);
  // The origin of the tee lies on the axis of its branch. The run starts n + h/2 = 350 before it
  // and ends at 650, so the middle of the 1000 wide back wall is at x 150; y 300 is half the inlet
  // width.
  EXPECT_NEAR(sides[0].situation.origin.distanceTo(AcGePoint3d(150, 300, 0)), 0, 1e-9);
  EXPECT_NEAR((sides[0].situation.GetZVector() - AcGeVector3d(0, 1, 0)).length(), 0, 1e-9);
  EXPECT_EQ(sides[0].width, 1000);
  EXPECT_NEAR((sides[2].situation.GetZVector() - AcGeVector3d(0, 0, 1)).length(), 0, 1e-9);
  EXPECT_NEAR((sides[5].situation.GetZVector() - AcGeVector3d(0, 0, -1)).length(), 0, 1e-9);
  EXPECT_EQ(sides[2].length, 625) << "d + m";

  // A tap on the back wall opens there; on the branch-side wall of the inlet part no
  // wall takes it.
  EXPECT_FALSE(tee.CheckPoint(AcGePoint3d(-200, -300, 0)));
  auto tap = rect_test::BranchDuct(AcGePoint3d(-100, 300, 0), AcGeVector3d(0, -1, 0));
  EXPECT_TRUE(tee.ConnectToSide(tap.get(), 0));
  EXPECT_EQ(tee.joints.NumberOfSoftJoints(), 1);
  auto front = rect_test::BranchDuct(AcGePoint3d(-200, -300, 0), AcGeVector3d(0, 1, 0));
  EXPECT_FALSE(tee.ConnectToSide(front.get(), 0));
  // Still the one tap on the back wall: the refused one left no opening behind.
  EXPECT_EQ(tee.joints.NumberOfSoftJoints(), 1);
}

TEST_F(RectTees, TheTeesRadiusIsRoundedWithoutTheIntegerRange) {
  // Inside the 32-bit range the rounding is RoundTo's; beyond it the radius keeps its
  // value instead of saturating at 21,474.83647.
  for (double r : {100.000004, 123.456785, 99.999996, 21474.0}) {
    auto tee = Set<VRectTee>({{"a", 400}, {"b", 600}, {"r", r}});
    // Five decimals are kept, so 100.000004 and 99.999996 both become 100.
    EXPECT_EQ(tee->radius, RoundTo(r, 5)) << r;
  }
  auto large = Set<VRectTee>({{"a", 400}, {"b", 600}, {"r", 30000}});
  EXPECT_EQ(large->radius, 30000);
  EXPECT_EQ(large->inletLength, 30025) << "r + s";
  EXPECT_TRUE(large->GeometryOK());
}

TEST_F(RectTees, TheTeesMissingSizesFollowTheInlet) {
  // r 100, s 25: h = d = b, n = m = 125, l = h + 2n.
  auto tee = Set<VRectTee>({{"a", 400}, {"b", 600}});
  EXPECT_EQ(tee->radius, 100);
  EXPECT_EQ(tee->branchWidth, 600);
  EXPECT_EQ(tee->outletWidth, 600);
  EXPECT_EQ(tee->inletLength, 125);
  EXPECT_EQ(tee->branchLength, 125);
  // The 25 is added to the radius for the straight parts, 100 + 25 = 125, and the run is the
  // branch with one such part on each side: 600 + 2 · 125 = 850.
  EXPECT_EQ(tee->length, 850);
  // A narrowing run: the branch reaches b + r + s - d past the outlet's wall.
  auto narrowing = Set<VRectTee>({{"a", 400}, {"b", 600}, {"d", 400}});
  // 600 + 100 + 25 - 400 = 325. With an outlet as wide as the inlet the same sum gives the 125
  // above.
  EXPECT_EQ(narrowing->branchLength, 325);
}

TEST_F(RectTees, OutsideTheDinGroupOnlyEveryShortfallTogetherRefusesATee) {
  auto shortInlet = Tee();
  // The inlet part is short of r + s = 125, but the length and the branch are sufficient, and one
  // shortfall alone does not refuse the tee.
  shortInlet->inletLength = 50;
  shortInlet->length = 750;
  shortInlet->branchLength = 250;
  shortInlet->radius = 100;
  EXPECT_TRUE(shortInlet->GeometryOK());
  auto allShort = Tee();
  allShort->radius = 100;
  // Now the inlet part and the branch are both short, and so is the length: 400 against 50 + 100 +
  // 25 + 300 = 475. Raising the length to exactly 475 is enough to make the tee valid again.
  allShort->inletLength = allShort->branchLength = 50;
  allShort->length = 400;
  EXPECT_FALSE(allShort->GeometryOK());
  allShort->length = 475;
  EXPECT_TRUE(allShort->GeometryOK()) << "n + r + s + h is long enough";
  EXPECT_FALSE(VRectTee().GeometryOK()) << "no sizes";
}

TEST_F(RectTees, ACrossTeesBranchesAndRunFollowTheFirstBranch) {
  auto tee = Set<VRectXTee>({{"b", 500}});
  EXPECT_EQ(tee->runWidth, 500);
  EXPECT_EQ(tee->secondBranchWidth, 500);
  EXPECT_EQ(tee->branchLength, 125);
  EXPECT_EQ(tee->runLength, 125);
  // The 500 of the branch and 125 on each side of it.
  EXPECT_EQ(tee->length, 750);
  // The data gave no height, and the geometry can only be valid with a full section.
  tee->section.Set(300, 500);
  EXPECT_TRUE(tee->GeometryOK());
  tee->length = 0;
  EXPECT_TRUE(tee->GeometryOK()) << "l 0 is valid";
  // An equal width was accepted above, so the limit lies exactly at the inlet's 500.
  tee->secondBranchWidth = 501;
  EXPECT_FALSE(tee->GeometryOK()) << "d > b";
  EXPECT_EQ(tee->GetLength(), 0);
  EXPECT_EQ(tee->Area(10), 0);
}

TEST_F(RectTees, ARadiusTeeTakesTheTablesRadiusAndARunAsLongAgain) {
  // A negative m counts as 0. The length made up is h + 2 · (r + m): 400 + 2 · 125 = 650 here, and
  // 400 + 2 · 175 = 750 with m 50.
  auto tee = Set<VRectRadiusTee>({{"b", 400}, {"m", -5}});
  EXPECT_EQ(tee->branchWidth, 400);
  EXPECT_EQ(tee->outletWidth, 400);
  EXPECT_EQ(tee->inletLength, 0);
  EXPECT_EQ(tee->radius, 125);
  EXPECT_EQ(tee->length, 650);
  EXPECT_EQ(Set<VRectRadiusTee>({{"b", 400}, {"m", 50}, {"l", 2000}})->length, 2000) << "kept";
  EXPECT_EQ(Set<VRectRadiusTee>({{"b", 400}, {"m", 50}, {"l", 575}})->length, 575) << "r + h + m";
  // The shortest length kept is r + h + m = 125 + 400 + 50 = 575. One below it is not raised to
  // 575 but replaced by the full default of 750.
  EXPECT_EQ(Set<VRectRadiusTee>({{"b", 400}, {"m", 50}, {"l", 574}})->length, 750);

  auto exact = Set<VRectRadiusTee>({{"a", 300}, {"b", 400}, {"m", 50}, {"l", 575}});
  EXPECT_TRUE(exact->GeometryOK());
  EXPECT_EQ(exact->GetLength(), 50) << "the inlet straight";
  exact->radius = 0;
  EXPECT_FALSE(exact->GeometryOK());
  exact->radius = 125;
  // One more than the inlet's 400: the outlet may be as wide as the inlet, but not wider.
  exact->outletWidth = 401;
  EXPECT_FALSE(exact->GeometryOK());
}

// The record bytes of the product (product part and own items), through the DWG filer.
std::string Record(MvProduct& product) {
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler adapter(&out);
  product.OutFields(&adapter);
  return out.bytes();
}

// A sharp radius tee or sharp dovetail reading its parent's record: the same sizes, joints
// and name, and the same record written back.
template <class Sharp, class Parent>
void ExpectTheParentsRecord(const MvObject::DataMap& data) {
  auto parent = Set<Parent>(data);
  parent->model = "P";
  // Set, so that the reader has nothing to make up.
  parent->guid = "{00000000-0000-0000-0000-000000000062}";
  parent->SetPieceLabel("1");
  // Taken after the code, guid and label are set, so that the record includes them.
  const std::string bytes = Record(*parent);
  Sharp sharp;
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  sharp.InFields(&adapter);
  // Writing the record again must give the same bytes, so both classes have to read and write the
  // same fields in the same order. A field added to one of them alone would fail here.
  EXPECT_EQ(Record(sharp), bytes);
  EXPECT_EQ(sharp.GetDimensionName(), parent->GetDimensionName());
  // Stops here if a joint is missing, because the loop reads the indices 0 to 2.
  ASSERT_EQ(sharp.joints.NumberOfHardJoints(), 3);
  for (unsigned int index = 0; index < 3; ++index) {
    EXPECT_NEAR(JointAt(sharp, index).distanceTo(JointAt(*parent, index)), 0, 1e-9) << index;
  }
}

TEST_F(RectTees, TheSharpFormsReadTheirParentsRecords) {
  ExpectTheParentsRecord<VRectSharpRadiusTee, VRectRadiusTee>(
      {{"a", 300}, {"b", 500}, {"d", 400}, {"h", 250}, {"m", 150}});
  ExpectTheParentsRecord<VRectSharpDovetail, VRectDovetail>({{"a", 300}, {"b", 500}, {"h", 250}, {"m", 150}});
}

TEST_F(RectTees, TheDovetailsSplitTheInlet) {
  auto cross = Set<VRectDovetailX>({{"b", 600}});
  EXPECT_EQ(cross->branchWidth, 600);
  EXPECT_EQ(cross->outletWidth, 600);
  EXPECT_EQ(cross->inletLength, 0);
  EXPECT_EQ(cross->radius, 125);
  // The branch takes the inlet's width, with a radius on each side: 600 + 2 · 125 = 850.
  EXPECT_EQ(cross->length, 850);
  cross->section.Set(300, 600);
  EXPECT_TRUE(cross->GeometryOK());
  cross->outletWidth = 601;
  EXPECT_FALSE(cross->GeometryOK()) << "an outlet wider than the inlet";

  auto dovetail = Set<VRectDovetail>({{"a", 300}, {"b", 400}, {"h", 700}});
  EXPECT_EQ(dovetail->radius, 125);
  EXPECT_TRUE(dovetail->GeometryOK()) << "branches wider than the inlet";
  // The branch width of 700 is left out: the longest side is that of the inlet.
  EXPECT_EQ(dovetail->MaxSideLength(), 400);
  EXPECT_EQ(dovetail->GetLength(), 0);
  dovetail->angle = 0;
  EXPECT_FALSE(dovetail->GeometryOK());
}

TEST_F(RectTees, AYBranchSplitsItsInletInTwoOfItsWidth) {
  auto branch = Set<VRectYBranch>({{"a", 300}, {"b", 600}});
  EXPECT_EQ(branch->outletWidth1, 600);
  EXPECT_EQ(branch->outletGap, 300);
  EXPECT_EQ(branch->outletWidth2, 600);
  EXPECT_EQ(branch->length, 600);
  EXPECT_EQ(branch->outletOffset, 0);
  EXPECT_NEAR(JointAt(*branch, 1).distanceTo(AcGePoint3d(600, 0, 0)), 0, 1e-9);
  // The first outlet stays on the axis of the inlet and reaches down to y -300. The gap ends at
  // -600, and half of the second outlet puts its centre at -900.
  EXPECT_NEAR(JointAt(*branch, 2).distanceTo(AcGePoint3d(600, -900, 0)), 0, 1e-9);
  EXPECT_EQ(branch->MaxSideLength(), 600);
  EXPECT_TRUE(branch->GeometryOK());
  branch->outletGap = 0;
  EXPECT_FALSE(branch->GeometryOK());
  EXPECT_FALSE(branch->Flip(nullptr));
}

TEST_F(RectTees, AYBranchsSurfaceRunsOverItsSlantedLength) {
  auto wide = Set<VRectYBranch>({{"a", 300}, {"b", 1000}, {"d", 400}, {"m", 100}, {"h", 400}, {"l", 500}});
  // The inlet, 1000, is wider than both outlets with their gap, 400 + 100 + 400 = 900, so 1000
  // counts as the width. The length slants by the difference of 100, to about 509.9.
  EXPECT_DOUBLE_EQ(wide->Area(0), 2 * (300 + 1000) * std::sqrt(500.0 * 500 + 100 * 100));
  EXPECT_DOUBLE_EQ(wide->Area(25), wide->Area(0)) << "the thickness plays no part";
  auto narrow = Set<VRectYBranch>({{"a", 300}, {"b", 800}, {"d", 400}, {"m", 100}, {"h", 400}, {"l", 500}});
  // The outlets with their gap, 900, are now wider than the inlet's 800 and count as the width.
  // Here the plain length of 500 is used, without a slant: 2 · 1200 · 500 = 1,200,000.
  EXPECT_DOUBLE_EQ(narrow->Area(0), 2 * (300 + 900) * 500);
}

}  // namespace
