// The two-bend solutions of the edge joiner over the test catalogue: the search with and
// without stop-when-best, the placement of the bends on parallel end lines, the unique
// angle pairs in a sewer system, the bends that meet without a straight, the builders'
// index checks, and DoJoin's last resort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "filing/MvDimension.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "selector/MvSelector.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinerAccess.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::JoinedThrough;
using aerodux::test::Loose;
using aerodux::test::OpenEdges;
using aerodux::test::PutJoint;

using Angles = std::vector<std::pair<double, double>>;

// Two Ø200 straights of 1000 whose free ends face each other on parallel axes 1000
// apart: the first's joint 1 at the origin facing +x, the second's joint 0 at (2000,
// 1000) facing -x.
class TwoBends : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void SetUp() override {
    a = Straight(200);
    b = Straight(200);
    PutJoint(a, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    PutJoint(b, 0, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    aId = a->GetId();
    bId = b->GetId();
  }
  MvProduct* Straight(double diameter) {
    MvProduct* straight = Make("VCircStraight", {{"diameter", diameter}});
    straight->SetLength(1000);
    return straight;
  }
  bool Fits(MvProductTable* t) { return MvSystemResolver::HasCorrectFit(t, nullptr, nullptr); }
  // A join replaces the table's products: after one the tests name them by id.
  MvProduct* a = nullptr;
  MvProduct* b = nullptr;
  MvProductId aId{};
  MvProductId bId{};
};

// The search at the end comes first, and its largest angle works: at 90 degrees the
// cone of directions is the plane square to the end, which meets the other line at
// (0,1000,0).
TEST_F(TwoBends, StopWhenBestFindsOneSolutionWithTheLargestWorkableAngles) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  joiner.SetStopWhenBestSolutionFound(true);
  const Angles angles = joiner.FindTwoBendSolutions();
  ASSERT_EQ(angles.size(), 1u);
  EXPECT_NEAR(angles[0].first, 90, 1e-9);
  EXPECT_NEAR(angles[0].second, 90, 1e-9);
  ASSERT_EQ(joiner.twoBendSolutions.size(), 1u);
  EXPECT_TRUE(joiner.twoBendSolutions[0].first->GetCrossPoint().isEqualTo(AcGePoint3d(0, 0, 0), Loose(1e-6)))
      << "the first bend right at the first end";
  EXPECT_TRUE(joiner.twoBendSolutions[0].second->GetCrossPoint().isEqualTo(AcGePoint3d(0, 1000, 0), Loose(1e-6)))
      << "the second bend square across on the other line";

  std::set<MvProductId> before;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) before.insert(it.GetCurrentProduct()->GetId());
  ASSERT_TRUE(joiner.CreateTwoBendSolution(0)) << DescribeTable(table);
  std::vector<std::string> added;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (!product->deleted && before.count(product->GetId()) == 0) added.push_back(product->GetClassName());
  }
  EXPECT_EQ(added, (std::vector<std::string>{"VCircBend", "VCircBend", "VCircStraight"})) << DescribeTable(table);
  EXPECT_TRUE(JoinedThrough(table, table.GetProduct(aId), 1, table.GetProduct(bId), 0));
  EXPECT_TRUE(Fits(&table)) << DescribeTable(table);
}

// On parallel lines the closest-point search puts both bends halfway between the first
// end and the second's far end: m = cos(beta) |AB| / 2 along each line. In the whole
// search its 90 and 90 is no new pair: the search at the end listed that one first.
TEST_F(TwoBends, OnParallelLinesTheBendsSitSymmetrically) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  const Angles angles = joiner.FindTwoBendSolutions();
  ASSERT_FALSE(angles.empty());
  EXPECT_EQ(angles.front(), std::make_pair(90.0, 90.0));
  EXPECT_EQ(std::count(angles.begin(), angles.end(), std::make_pair(90.0, 90.0)), 1);

  // The trials replace the join dimension: the search keeps copies of its own.
  joiner.Clear();
  const std::unique_ptr<MvDimension> near = OpenEdges::CloneDimension(joiner.joinDimension.get());
  const std::unique_ptr<MvDimension> far = OpenEdges::CloneDimension(joiner.joinDimension.get());
  MvProduct* second = table.GetProduct(bId);
  const MvSituation end = table.GetProduct(aId)->GetGlobalJointSituation(1);
  const MvSituation farEnd = second->GetGlobalJointSituation(1).Opposite();
  ASSERT_TRUE(joiner.FindTwoBendSolutionsClosestPoint(end, farEnd, near.get(), far.get(), false));
  const double m = second->GetGlobalJointPosition(1).x / 2;
  int found = 0;
  for (const auto& [near, far] : joiner.twoBendSolutions) {
    if (std::abs(RadToDeg(near->GetData("angle")) - 90) > 1e-9) continue;
    EXPECT_TRUE(near->GetCrossPoint().isEqualTo(AcGePoint3d(m, 0, 0), Loose(1e-6)));
    EXPECT_TRUE(far->GetCrossPoint().isEqualTo(AcGePoint3d(m, 1000, 0), Loose(1e-6)));
    ++found;
  }
  EXPECT_EQ(found, 1) << "the pair of 90 degree bends";
}

TEST_F(TwoBends, EveryListedPairIsUniqueAndNoAngleIsZero) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  const Angles angles = joiner.FindTwoBendSolutions();
  ASSERT_FALSE(angles.empty());
  std::set<std::pair<double, double>> snapped;
  for (const auto& [one, other] : angles) {
    EXPECT_GE(one, 1.0);
    EXPECT_GE(other, 1.0);
    EXPECT_TRUE(snapped.emplace(MvGe::GetDiscreteBendAngle(DegToRad(one)),
                                MvGe::GetDiscreteBendAngle(DegToRad(other)))
                    .second)
        << one << " " << other;
  }
  EXPECT_NEAR(angles.front().first, 90, 1e-9) << "the largest workable angles first";
  EXPECT_NEAR(angles.front().second, 90, 1e-9);
}

// In a drainage system the search angles are the sewer ones. 88 and 90 both snap to 90:
// of the pairs that do, only the first found is listed, here the search at the end's 90
// and 90; its 88 and 88 and the closest-point search's pairs then are no new pair.
TEST_F(TwoBends, ASewerSearchListsOnePairOfTheAnglesThatSnapToNinety) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  workspace.Selector()->SetSystem(aerodux::test::kSewerSystem);
  const Angles angles = joiner.FindTwoBendSolutions();
  ASSERT_FALSE(angles.empty());
  EXPECT_NEAR(angles.front().first, 90, 1e-9);
  EXPECT_NEAR(angles.front().second, 90, 1e-9);
  ASSERT_FALSE(joiner.twoBendSolutions.empty());
  EXPECT_TRUE(joiner.twoBendSolutions[0].second->GetCrossPoint().isEqualTo(AcGePoint3d(0, 1000, 0), Loose(1e-6)));
  int nineties = 0;
  for (const auto& [one, other] : angles)
    if (MvGe::GetDiscreteBendAngle(DegToRad(one)) == 90 && MvGe::GetDiscreteBendAngle(DegToRad(other)) == 90)
      ++nineties;
  EXPECT_EQ(nineties, 1);
}

// No listed pair has its second bend more than the allowance behind the second's far
// end (the closest-point search's corners ahead of the end), nor its two corners at one
// point (axes that cross: the closest points meet). A short second straight puts the
// flatter candidates far behind its end.
TEST_F(TwoBends, NoPairSitsBehindTheFarEndOrOnOneCorner) {
  const struct {
    const char* name;
    double length;
    AcGePoint3d end;
    AcGeVector3d direction;
  } cases[] = {
      {"parallel", 1000, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis},
      {"parallel, short", 200, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis},
      {"crossing", 1000, AcGePoint3d(1000, 1000, 0), -AcGeVector3d::kYAxis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table.Clear(true);
    SetUp();
    MvProduct* second = table.GetProduct(bId);
    second->SetLength(c.length);
    PutJoint(second, 0, c.end, c.direction, c.direction.perpVector());
    OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
    ASSERT_FALSE(joiner.FindTwoBendSolutions().empty());
    for (const auto& [near, far] : joiner.twoBendSolutions) {
      const AcGePoint3d corner = far->GetCrossPoint();
      EXPECT_GT(near->GetCrossPoint().distanceTo(corner), 1e-6);
      // Behind the end: further from the second's joint 0 than its far end is.
      const double along = (corner - c.end).dotProduct(-c.direction);
      EXPECT_LT(along, c.length + 2.5) << corner.x << " " << corner.y;
    }
  }
}

TEST_F(TwoBends, IndicesOutsideTheListGiveNothing) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  joiner.SetStopWhenBestSolutionFound(true);
  ASSERT_EQ(joiner.FindTwoBendSolutions().size(), 1u);
  EXPECT_EQ(joiner.CreateTwoBendSolution(1, nullptr), nullptr);
  EXPECT_EQ(joiner.CreateTwoBendSolution(-1, nullptr), nullptr);
  const std::string before = DescribeTable(table);
  EXPECT_FALSE(joiner.CreateTwoBendSolution(1));
  EXPECT_FALSE(joiner.CreateTwoBendSolution(-1));
  EXPECT_EQ(DescribeTable(table), before);

  std::set<std::string> handles;
  MvProductTable* solution = joiner.CreateTwoBendSolution(0, &handles);
  ASSERT_NE(solution, nullptr);
  EXPECT_EQ(handles, std::set<std::string>{""}) << "the products made here have no handle yet";
  EXPECT_EQ(joiner.twoBendSolutions.size(), 1u) << "the list keeps its bends";
  EXPECT_TRUE(Fits(solution));
  delete solution;
  EXPECT_EQ(DescribeTable(table), before);
}

TEST_F(TwoBends, WithoutAnyDimensionNothingIsSearched) {
  MvProduct* bare = Add(new MvProduct);
  MvProduct* other = Add(new MvProduct);
  OpenEdges joiner(Workspace(), &table, bare->GetId(), other->GetId(), 1, 0);
  EXPECT_TRUE(joiner.FindTwoBendSolutions().empty());
  EXPECT_TRUE(joiner.twoBendSolutions.empty());
}

TEST_F(TwoBends, DoJoinTakesTwoBendsOnlyWhenAllowed) {
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  const std::string before = DescribeTable(table);
  EXPECT_FALSE(joiner.DoJoin(false));
  EXPECT_EQ(DescribeTable(table), before) << "product by product as it was";
  ASSERT_TRUE(joiner.DoJoin(true)) << DescribeTable(table);
  EXPECT_TRUE(JoinedThrough(table, table.GetProduct(aId), 1, table.GetProduct(bId), 0));
  EXPECT_TRUE(Fits(&table));
}

// Two rectangular 90 degree bends that meet: an S of two bends between ends one bend's
// legs apart, built without a straight.
TEST_F(TwoBends, RectangularBendsThatMeetNeedNoStraight) {
  table.Clear(true);
  MvProduct* first = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  MvProduct* second = Make("VRectStraight", {{"a", 400}, {"b", 200}});
  first->SetLength(1000);
  second->SetLength(1000);
  PutJoint(first, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  OpenEdges joiner(Workspace(), &table, first->GetId(), second->GetId(), 1, 0);
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  delete joiner.CreateTemporaryTable(one, other);
  ASSERT_NE(joiner.joinDimension, nullptr);
  MvProduct* probe = joiner.NewBend(90, joiner.joinDimension.get(), AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis,
                                    AcGeVector3d(0, -1, 0), AcGeVector3d::kYAxis);
  ASSERT_NE(probe, nullptr);
  const double leg = probe->GetGlobalJointPosition(0).distanceTo(probe->GetCrossPoint());
  delete probe;
  PutJoint(second, 0, AcGePoint3d(2 * leg, 2 * leg, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
  MvProduct* bendA = joiner.NewBend(90, joiner.joinDimension.get(), AcGePoint3d(leg, 0, 0), AcGeVector3d::kXAxis,
                                    AcGeVector3d(0, -1, 0), AcGeVector3d::kYAxis);
  MvProduct* bendB = joiner.NewBend(90, joiner.joinDimension.get(), AcGePoint3d(leg, 2 * leg, 0),
                                    -AcGeVector3d::kXAxis, AcGeVector3d(0, 1, 0), -AcGeVector3d::kYAxis);
  ASSERT_NE(bendA, nullptr);
  ASSERT_NE(bendB, nullptr);
  ASSERT_TRUE(bendA->GetGlobalJointPosition(1).isEqualTo(bendB->GetGlobalJointPosition(1), Loose(0.01)));
  MvProduct* straight = bendA;  // to see it cleared
  MvProductTable* solution = joiner.CreateTwoBendSolution(bendA, bendB, straight, nullptr);
  ASSERT_NE(solution, nullptr) << DescribeTable(table);
  EXPECT_EQ(straight, nullptr);
  EXPECT_TRUE(JoinedThrough(*solution, solution->GetProduct(first->GetId()), 1, solution->GetProduct(second->GetId()), 0));
  delete solution;
}

}  // namespace
