// The adjustment of runs whose products were moved, over the test catalogue: the guide
// walk from products with the keep-length mark, the corner walk, the complete walk from
// one product and the compaction of a section, on short runs and on one of 100,000
// products.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "object/MvClassFamily.h"

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemAdjust.h"
#include "system/edit/MvSystemResolver.h"
#include "CircRunTest.h"

namespace {

using aerodux::test::Connect;
using aerodux::test::DescribeTable;
using aerodux::test::Meets;

// The protected corner test, for the table of classes.
class CornerProbe : public MvSystemAdjust {
 public:
  using MvSystemAdjust::IsCorner;
  using MvSystemAdjust::MvSystemAdjust;
};

class SystemAdjust : public CircRunTest {
 protected:
  // A guide bend, a straight of the length and a bend behind it, the run along +x from
  // the guide's joint 1.
  void LayGuideRun(double length) {
    guide = Bend(200);
    straight = Straight(200, length);
    behind = Bend(200);
    ASSERT_TRUE(Connect(guide, 1, straight, 0));
    ASSERT_TRUE(Connect(straight, 1, behind, 0));
    guide->keepUnadjusted = true;
    axis = (straight->GetGlobalJointPosition(1) - straight->GetGlobalJointPosition(0)).normal();
    across = axis.perpVector().normal();
  }
  void Move(MvProduct* product, const AcGeVector3d& by) { product->situation.origin += by; }

  MvProduct* guide = nullptr;
  MvProduct* straight = nullptr;
  MvProduct* behind = nullptr;
  AcGeVector3d axis;
  AcGeVector3d across;  // a perpendicular of the axis
};

// Moved along the straight's axis, the guide makes the straight longer or shorter; the
// product behind the straight does not move.
TEST_F(SystemAdjust, AGuideMovedAlongItsStraightStretchesIt) {
  for (const double by : {100.0, -100.0}) {
    SCOPED_TRACE(by);
    table.Clear(true);
    LayGuideRun(2000);
    const AcGePoint3d behindAt = behind->GetGlobalJointPosition(0);
    Move(guide, -by * axis);
    MvSystemResolver::SimpleAdjust(&table, false, false, false);
    EXPECT_NEAR(straight->GetLength(), 2000 + by, 1e-6);
    EXPECT_TRUE(Meets(guide, 1, straight, 0)) << DescribeTable(table);
    EXPECT_TRUE(behind->GetGlobalJointPosition(0).isEqualTo(behindAt));
    EXPECT_TRUE(Meets(straight, 1, behind, 0)) << DescribeTable(table);
  }
}

// Moved sideways, the straight cannot reach it by a stretch: it is moved to the guide,
// and the bend behind it is adjusted to the moved straight in turn.
TEST_F(SystemAdjust, AGuideMovedSidewaysTakesItsStraightAlong) {
  LayGuideRun(2000);
  const AcGeVector3d side = behind->GetGlobalJointSituation(1).xAxis;  // in the bend's plane
  ASSERT_LT(side.dotProduct(axis), 1e-9);
  Move(guide, 100 * side);
  MvSystemResolver::SimpleAdjust(&table, false, false, false);
  EXPECT_TRUE(Meets(guide, 1, straight, 0)) << DescribeTable(table);
  EXPECT_NEAR(straight->GetLength(), 2000, 1e-6);
  EXPECT_TRUE(Meets(straight, 1, behind, 0)) << DescribeTable(table);
}

// With break at locked, a position-locked neighbour is neither moved nor entered; its
// connection goes, and both count as touched: the clean-up keeps them and deletes the
// product behind, which no record names any more.
TEST_F(SystemAdjust, ALockedNeighbourIsDisconnectedNotMoved) {
  LayGuideRun(2000);
  straight->positionLocked = true;
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const MvProductId behindId = behind->GetId();
  Move(guide, 100 * across);
  MvSystemResolver::SimpleAdjust(&table, true, false, true);
  EXPECT_TRUE(straight->GetGlobalJointPosition(0).isEqualTo(start));
  EXPECT_EQ(guide->connections.GetAtJointIndex(1), nullptr);
  EXPECT_EQ(straight->connections.GetAtJointIndex(0), nullptr);
  EXPECT_EQ(table.GetProduct(behindId), nullptr);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(straight->connections.size(), 0) << "no record of the deleted product";
}

// A straight that would fall below its minimum length takes it, and the bend behind
// follows it; a slide connector asked beyond its maximum length takes that.
TEST_F(SystemAdjust, LengthsStayBetweenTheStraightsLimits) {
  const double minimum = Straight(200, 1000)->MinLength();
  table.Clear(true);
  LayGuideRun(minimum + 50);
  Move(guide, (50 + minimum / 2) * axis);
  MvSystemResolver::SimpleAdjust(&table, false, false, false);
  EXPECT_NEAR(straight->GetLength(), minimum, 1e-6);
  EXPECT_TRUE(Meets(guide, 1, straight, 0)) << DescribeTable(table);
  EXPECT_TRUE(Meets(straight, 1, behind, 0)) << DescribeTable(table);

  table.Clear(true);
  guide = Bend(200);
  auto* slide = static_cast<VCircSlideConnector*>(Make("VCircSlideConnector", {{"diameter", 200}}));
  ASSERT_NE(slide, nullptr);
  ASSERT_GT(slide->MaxLength(), slide->MinLength());
  behind = Bend(200);
  ASSERT_TRUE(Connect(guide, 1, slide, 0));
  ASSERT_TRUE(Connect(slide, 1, behind, 0));
  guide->keepUnadjusted = true;
  axis = (slide->GetGlobalJointPosition(1) - slide->GetGlobalJointPosition(0)).normal();
  Move(guide, -(slide->MaxLength() + 100) * axis);
  MvSystemResolver::SimpleAdjust(&table, false, false, false);
  EXPECT_EQ(slide->GetLength(), slide->MaxLength());
  EXPECT_TRUE(Meets(guide, 1, slide, 0)) << DescribeTable(table);
  EXPECT_TRUE(Meets(slide, 1, behind, 0)) << DescribeTable(table);
}

// A guide whose neighbour meets it changes nothing, even with products out of place
// further on; with the clean-up only the guides stay, holding no record of the others.
TEST_F(SystemAdjust, AGuideThatIsMetLeavesTheRestAlone) {
  LayGuideRun(2000);
  Move(behind, 100 * axis);
  const AcGePoint3d behindAt = behind->GetGlobalJointPosition(0);
  MvSystemResolver::SimpleAdjust(&table, false, false, false);
  EXPECT_NEAR(straight->GetLength(), 2000, 1e-9);
  EXPECT_TRUE(behind->GetGlobalJointPosition(0).isEqualTo(behindAt));

  MvSystemResolver::SimpleAdjust(&table, true, false, false);
  EXPECT_EQ(Count(), 1);
  EXPECT_NE(table.GetProduct(guide->GetId()), nullptr);
  EXPECT_EQ(guide->connections.size(), 0);
}

// Reducers only: the walk goes into a reducer, not into a straight.
TEST_F(SystemAdjust, TheReducersOnlyWalkEntersReducersAlone) {
  LayGuideRun(2000);
  Move(guide, 100 * axis);
  const double length = straight->GetLength();
  MvSystemResolver::SimpleAdjust(&table, false, true, false);
  EXPECT_EQ(straight->GetLength(), length);
  EXPECT_FALSE(Meets(guide, 1, straight, 0));
}

// The corner walk starts at every corner joint and stops at the next corner: the
// straight follows the bend that moved, and the bend at its other end is never moved,
// even where the straight leaves it.
TEST_F(SystemAdjust, TheCornerWalkNeverMovesACorner) {
  for (const bool stretched : {true, false}) {
    SCOPED_TRACE(stretched);
    table.Clear(true);
    LayGuideRun(2000);
    guide->keepUnadjusted = false;
    const AcGePoint3d cornerAt = guide->GetGlobalJointPosition(1);
    Move(behind, 100 * (stretched ? axis : across));
    MvSystemResolver::CornerAdjust(&table, false);
    EXPECT_TRUE(guide->GetGlobalJointPosition(1).isEqualTo(cornerAt));
    EXPECT_TRUE(Meets(straight, 1, behind, 0)) << DescribeTable(table);
    EXPECT_EQ(Meets(guide, 1, straight, 0), stretched) << DescribeTable(table);
    if (stretched) {
      EXPECT_NEAR(straight->GetLength(), 2100, 1e-6);
    }
  }
}

// The corner classes (and those registered below them) by the class registry; a side
// outlet of a straight is a corner joint, its ends are not.
TEST_F(SystemAdjust, CornersAreBendsTeesTerminalsAndSideOutlets) {
  CornerProbe probe(&table);
  const struct {
    const char* name;
    bool corner;
  } cases[] = {{"VCircBend", true},        {"VRectBend", true},          {"VRectTee", true},
               {"VFlatOvalBend", true},    {"VFlatOvalTee", true},       {"VFlatOvalCircTee", true},
               {"VFlatOvalY", true},       {"VCircTee", true},           {"VCircXTee", true},
               {"VCircSaddle", true},      {"VCircYBranch", true},       {"VTerminal", true},
               {"VGenericTerminal", true}, {"VRegisterSection", true},   {"VRadiator", true},
               {"VCoil", true},            {"VCircSimpleTerminal", true}, {"VCircSharpBend", true},
               {"VCircStraight", false},   {"VCircReducer", false},      {"VRectStraight", false},
               {"VCircSlideConnector", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<MvProduct> product(MvClassFamily::Create<MvProduct>(c.name));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(probe.IsCorner(product.get()), c.corner);
  }
  MvProduct* duct = Straight(200, 3000);
  MvProduct* branch = nullptr;
  const int outlet = Tap(duct, 1000, branch);
  EXPECT_FALSE(probe.IsCorner(duct, 0));
  EXPECT_TRUE(probe.IsCorner(duct, outlet));
}

// The complete walk from the moved product: the straight aimed at stretches; a product
// with the keep-length mark is never moved.
TEST_F(SystemAdjust, TheCompleteWalkReachesEverything) {
  LayGuideRun(2000);
  guide->keepUnadjusted = false;
  Move(guide, -100 * axis);
  MvSystemResolver::CompleteAdjust(&table, guide);
  EXPECT_NEAR(straight->GetLength(), 2100, 1e-6);
  EXPECT_TRUE(Meets(guide, 1, straight, 0));

  table.Clear(true);
  LayGuideRun(2000);
  straight->keepUnadjusted = true;
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  Move(guide, 100 * across);
  MvSystemResolver::CompleteAdjust(&table, guide);
  EXPECT_TRUE(straight->GetGlobalJointPosition(0).isEqualTo(start));
}

// A section is pulled up against its start, its straights shrunk to their minimum, as
// far as the end product; from the end itself nothing moves, and a ring without the end
// is walked round once.
TEST_F(SystemAdjust, ASectionIsCompactedAgainstItsStart) {
  MvProduct* start = Bend(200);
  MvProduct* first = Straight(200, 2000);
  MvProduct* second = Straight(200, 3000);
  MvProduct* end = Bend(200);
  ASSERT_TRUE(Connect(start, 1, first, 0));
  ASSERT_TRUE(Connect(first, 1, second, 0));
  ASSERT_TRUE(Connect(second, 1, end, 0));
  Move(start, AcGeVector3d(0, 0, 50));
  const AcGePoint3d endAt = end->situation.origin;
  MvSystemResolver::SectionAdjust(table, end, 0, end);
  EXPECT_TRUE(end->situation.origin.isEqualTo(endAt));
  MvSystemResolver::SectionAdjust(table, start, 1, end);
  for (const auto& [a, b] : {std::pair(start, first), std::pair(first, second), std::pair(second, end)})
    EXPECT_TRUE(Meets(a, 1, b, 0)) << DescribeTable(table);
  EXPECT_EQ(first->GetLength(), first->MinLength());
  EXPECT_EQ(second->GetLength(), second->MinLength());

  table.Clear(true);
  MvProduct* ring[] = {Straight(200, 1000), Straight(200, 1000), Straight(200, 1000)};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ring[i]->ConnectWith(ring[(i + 1) % 3], 1, 0));
  MvSystemResolver::SectionAdjust(table, ring[0], 1, Bend(200));
  EXPECT_EQ(ring[1]->GetLength(), ring[1]->MinLength());
}

// A run of 100,000 straights with a gap of 5 mm at every joint: each walk goes from one
// end to the other without exhausting the call stack.
TEST_F(SystemAdjust, AVeryLongRunIsWalkedWithoutRecursion) {
  constexpr int kProducts = 100000;
  std::vector<MvProduct*> run;
  run.reserve(kProducts);
  auto lay = [&] {
    for (int i = 0; i < kProducts; ++i) {
      run[i]->SetLength(1000);
      run[i]->situation = MvSituation(AcGePoint3d(1005.0 * i, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    }
  };
  for (int i = 0; i < kProducts; ++i) {
    run.push_back(new VCircStraight(200, 1000));
    table.AddProduct(run.back());
    if (i > 0) {
      ASSERT_TRUE(run[i - 1]->ConnectWith(run[i], 1, 0));
    }
  }
  lay();
  run.front()->keepUnadjusted = true;
  MvSystemResolver::SimpleAdjust(&table, false, false, false);
  EXPECT_TRUE(Meets(run[kProducts - 2], 1, run.back(), 0));
  lay();
  MvSystemResolver::CompleteAdjust(&table, run.front());
  EXPECT_TRUE(Meets(run[kProducts - 2], 1, run.back(), 0));
  lay();
  MvSystemResolver::SectionAdjust(table, run.front(), 1, run.back());
  EXPECT_TRUE(Meets(run[kProducts - 2], 1, run.back(), 0));
}

}  // namespace
