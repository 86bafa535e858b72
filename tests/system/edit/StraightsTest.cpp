// The repairs of straight runs over the test catalogue: straights stretched back onto
// the fixed products they meet, side openings given the size and the turn of the joints
// they meet, a product switched for another, and the comparison of cross-sections.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "joint/VCircFemale.h"
#include "joint/VRectOpening.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/rectangular/VRectStraight.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::FaceEnds;
using aerodux::test::JoinedThrough;
using aerodux::test::SystemWorkspace;

class Straights : public aerodux::test::SystemTableTest {
 protected:
  MvProduct* Bend(double diameter) { return Make("VCircBend", {{"diameter1", diameter}, {"angle", 90}}); }
  MvProduct* Straight(double diameter) { return Make("VCircStraight", {{"diameter", diameter}}); }

};

// Only a straight's end moves, onto the fixed product it meets; a gap of the distance
// tolerance is none.
TEST_F(Straights, AStraightIsStretchedOntoTheFixedProductItMeets) {
  for (const double gap : {5.0, 1.0}) {
    SCOPED_TRACE(gap);
    table.Clear(true);
    MvProduct* bend = Bend(200);
    MvProduct* straight = Straight(200);
    FaceEnds(bend, 1, straight, 0, AcGePoint3d(gap, 0, 0));
    ASSERT_TRUE(bend->ConnectWith(straight, 1, 0));
    const AcGePoint3d far = straight->GetGlobalJointPosition(1);
    const double length = straight->GetLength();
    EXPECT_TRUE(MvSystemResolver::FixStraights(&table));
    EXPECT_TRUE(straight->GetGlobalJointPosition(1).isEqualTo(far)) << "the other end stays";
    if (gap > 1.0) {
      EXPECT_TRUE(straight->GetGlobalJointPosition(0).isEqualTo(bend->GetGlobalJointPosition(1)));
      EXPECT_NEAR(straight->GetLength(), length + gap, 1e-9);
    } else {
      EXPECT_EQ(straight->GetLength(), length);
    }
  }
}

TEST_F(Straights, AGapBetweenTwoFixedProductsStays) {
  MvProduct* a = Bend(200);
  MvProduct* b = Bend(200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(5, 0, 0));
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  const AcGePoint3d where = b->GetGlobalJointPosition(0);
  EXPECT_FALSE(MvSystemResolver::FixStraights(&table));
  EXPECT_TRUE(b->GetGlobalJointPosition(0).isEqualTo(where));
}

// A soft circular opening takes the diameter of the joint it meets; a hard joint keeps
// its own.
TEST_F(Straights, ASoftCircularOpeningTakesTheDiameterItMeets) {
  MvProduct* duct = Straight(250);
  MvProduct* branch = Bend(160);
  MvProduct* other = Bend(250);
  auto* opening = new VCircFemale();
  opening->hard = false;
  opening->dimension.Set(100);
  opening->situation = MvSituation(AcGePoint3d(0, 125, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  ASSERT_TRUE(duct->joints.Insert(opening, 5));
  ASSERT_TRUE(aerodux::test::Connect(duct, 5, branch, 0));
  ASSERT_TRUE(aerodux::test::Connect(duct, 1, other, 0));
  const double hard = std::as_const(duct->joints)[1u]->GetDimension()->EqDim();
  std::as_const(other->joints)[0u]->GetDimension()->Add(-50);
  MvSystemResolver::AssureSoftJointDimension(&table);
  EXPECT_EQ(opening->dimension.GetWidth(), 160);
  EXPECT_EQ(std::as_const(duct->joints)[1u]->GetDimension()->EqDim(), hard);
}

// A rectangular opening on a duct's side, met by a branch turned by twist degrees: the
// opening turns a quarter where its section lies the wrong way on the branch's.
TEST_F(Straights, ARectangularOpeningIsTurnedToTheSectionItMeets) {
  const struct {
    double openingWidth, openingHeight, branchWidth, branchHeight, twist;
    bool turned;
  } cases[] = {
      {500, 300, 300, 500, 0, true},
      {400, 400, 400, 400, 45, true},
      {400, 400, 400, 400, 90, false},
      {500, 300, 500, 300, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.openingWidth) + "x" + std::to_string(c.openingHeight) + " at " +
                 std::to_string(c.twist));
    table.Clear(true);
    auto* duct = new VRectStraight(500, 600, 2000);
    table.AddProduct(duct);
    auto* opening = new VRectOpening();
    opening->hard = false;
    opening->dimension.Set(c.openingHeight, c.openingWidth);
    opening->situation = MvSituation(AcGePoint3d(0, 300, 0), AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    ASSERT_TRUE(duct->joints.Insert(opening, 5));
    auto* branch = new VRectStraight(c.branchHeight, c.branchWidth, 1000);
    table.AddProduct(branch);
    MvSituation end = duct->GetGlobalJointSituation(5);
    end.yAxis.rotateBy(DegToRad(c.twist), end.xAxis);
    ASSERT_TRUE(branch->RotateToSituation(0, end, true));
    ASSERT_TRUE(duct->ConnectWith(branch, 5, 0));
    MvSystemResolver::FixSoftJoints(&table);
    // A quarter turn about the opening's axis (+y) takes its second axis from +x to -z.
    const AcGeVector3d expected = c.turned ? AcGeVector3d(0, 0, -1) : AcGeVector3d::kXAxis;
    EXPECT_TRUE(opening->situation.yAxis.isEqualTo(expected, AcGeTol()))
        << opening->situation.yAxis.x << " " << opening->situation.yAxis.y << " " << opening->situation.yAxis.z;
    EXPECT_TRUE(opening->situation.origin.isEqualTo(AcGePoint3d(0, 300, 0))) << "it meets the branch already";
  }
}

// The new product takes the old one's connections through what the ends need: a 250
// bend in a Ø200 run meets each straight through a reducer chain.
TEST_F(Straights, ASwitchedProductTakesTheConnectionsThroughTheReductionCheck) {
  MvProduct* in = Straight(200);
  MvProduct* old = Bend(200);
  MvProduct* out = Straight(200);
  ASSERT_TRUE(aerodux::test::Connect(in, 1, old, 0));
  ASSERT_TRUE(aerodux::test::Connect(old, 1, out, 0));
  MvProduct* fresh = Bend(250);
  EXPECT_TRUE(MvSystemResolver::SwitchProduct(old, fresh, &table, workspace.Selector()));
  EXPECT_TRUE(old->deleted);
  EXPECT_EQ(old->connections.size(), 0);
  EXPECT_TRUE(fresh->keepUnadjusted);
  for (const auto& [product, joint, freshJoint] : {std::tuple(in, 1, 0), std::tuple(out, 0, 1)}) {
    const auto between = JoinedThrough(table, fresh, freshJoint, product, joint);
    ASSERT_TRUE(between) << DescribeTable(table);
    ASSERT_FALSE(between->empty());
    EXPECT_EQ(between->back()->GetDimensionName(), "AXR 250-200");
    AcGeTol tolerance;
    tolerance.setEqualPoint(1e-6);
    EXPECT_TRUE(between->back()->GetGlobalJointPosition(1).isEqualTo(product->GetGlobalJointPosition(joint), tolerance))
        << "the straight stretched to the chain\n"
        << DescribeTable(table);
  }
}

TEST_F(Straights, CrossSectionsCompareByDiameterOrFlatOvalSize) {
  MvCircDim d200(200);
  MvCircDim d250(250);
  MvFlatOvalDim oval(150, 250);
  MvFlatOvalDim otherOval(150, 300);
  MvRectDim rect(200, 400);
  MvRectDim otherRect(300, 500);
  EXPECT_TRUE(MvSystemResolver::EqualDimension(&d200, &d200));
  EXPECT_FALSE(MvSystemResolver::EqualDimension(&d200, &d250));
  EXPECT_TRUE(MvSystemResolver::EqualDimension(&oval, &oval));
  EXPECT_FALSE(MvSystemResolver::EqualDimension(&oval, &otherOval));
  EXPECT_TRUE(MvSystemResolver::EqualDimension(&rect, &otherRect));
  EXPECT_TRUE(MvSystemResolver::EqualDimension(&d200, &oval));
  EXPECT_TRUE(MvSystemResolver::EqualDimension(&d200, nullptr));
  EXPECT_TRUE(MvSystemResolver::FixReductions(&table, workspace.Selector()));
}

}  // namespace
