// The connection with reduction check between circular ends over the test catalogue:
// coupling pieces, the socket connector, insulation stops and reducer chains, the
// mended chain that does not reach the small end, and the product swap, which now
// joins its ends through the check.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "settings/MvAcMain.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvReductionCheck.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::FaceEnds;
using aerodux::test::JoinedThrough;
using aerodux::test::Meets;
using aerodux::test::SystemWorkspace;
using Codes = std::vector<std::string>;

class CircReductionCheck : public aerodux::test::SystemTableTest {
 protected:
  MvProduct* Straight(double diameter, const std::string& range = "") {
    return Make("VCircStraight", {{"diameter", diameter}}, range);
  }
  MvProduct* Bend(double diameter) { return Make("VCircBend", {{"diameter1", diameter}, {"angle", 90}}); }
  bool Join(MvProduct* a, int ja, MvProduct* b, int jb, bool eccentric = false) {
    return MvSystemResolver::ConnectWithReductionCheck(&table, workspace.Selector(), a, b, ja, jb, eccentric, false,
                                                       "", false, true);
  }
  // The product codes of the products between the two ends.
  Codes Between(MvProduct* a, int ja, MvProduct* b, int jb) {
    const auto between = JoinedThrough(table, a, ja, b, jb);
    if (!between) {
      ADD_FAILURE() << "not joined\n" << DescribeTable(table);
      return {};
    }
    Codes codes;
    for (MvProduct* product : *between) codes.push_back(product->GetDimensionName());
    return codes;
  }
  std::vector<MvProduct*> Path(MvProduct* a, int ja, MvProduct* b, int jb) {
    return JoinedThrough(table, a, ja, b, jb).value_or(std::vector<MvProduct*>());
  }
};

TEST_F(CircReductionCheck, EndsOfOneDiameterGetTheirCouplingPiece) {
  {
    SCOPED_TRACE("two female ends");
    MvProduct* a = Straight(200);
    MvProduct* b = Straight(200);
    FaceEnds(a, 1, b, 0, AcGePoint3d(300, 0, 0));
    ASSERT_TRUE(Join(a, 1, b, 0));
    const auto path = Path(a, 1, b, 0);
    ASSERT_EQ(path.size(), 1u) << DescribeTable(table);
    EXPECT_EQ(path[0]->GetClassName(), "VCircSpigotConnector");
    EXPECT_EQ(path[0]->GetDimensionName(), "AXCP 200");
    EXPECT_TRUE(Meets(a, 1, path[0], 0)) << "P1 at the connector's joint 0";
    EXPECT_EQ(path[0]->connections.GetAtJointIndex(1)->otherProductId, b->GetId());
  }
  {
    SCOPED_TRACE("two male ends");
    MvProduct* a = Bend(160);
    MvProduct* b = Bend(160);
    FaceEnds(a, 1, b, 0, AcGePoint3d(300, 0, 0));
    ASSERT_TRUE(Join(a, 1, b, 0));
    const auto path = Path(a, 1, b, 0);
    ASSERT_EQ(path.size(), 1u) << DescribeTable(table);
    EXPECT_EQ(path[0]->GetClassName(), "VCircStraight");
    EXPECT_EQ(path[0]->GetLength(), path[0]->MinLength());
    EXPECT_TRUE(Meets(a, 1, path[0], 0));
  }
  {
    SCOPED_TRACE("a male and a female end");
    MvProduct* a = Bend(250);
    MvProduct* b = Straight(250);
    FaceEnds(a, 1, b, 0, AcGePoint3d(0, 0, 0));
    const int before = Count();
    ASSERT_TRUE(Join(a, 1, b, 0));
    EXPECT_EQ(Count(), before) << "nothing inserted";
    EXPECT_TRUE(Path(a, 1, b, 0).empty());
    MvProduct* c = Straight(250);
    EXPECT_FALSE(Join(a, 1, c, 0)) << "the joint is taken: ConnectWith's answer";
    EXPECT_EQ(Count(), before + 1);
  }
}

TEST_F(CircReductionCheck, AFemaleEndMeetsATransferEndThroughASocketConnector) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200, "Transfer");
  FaceEnds(a, 1, b, 0, AcGePoint3d(200, 0, 0));
  ASSERT_TRUE(Join(a, 1, b, 0));
  const auto path = Path(a, 1, b, 0);
  ASSERT_EQ(path.size(), 1u) << DescribeTable(table);
  EXPECT_EQ(path[0]->GetClassName(), "VCircSocketConnector");
  EXPECT_EQ(path[0]->GetDimensionName(), "AXCS 200");
  EXPECT_TRUE(Meets(b, 0, path[0], 0)) << "its joint 0 at the transfer end";
  EXPECT_EQ(a->connections.GetAtJointIndex(1)->otherJointIndex, 1);

  // Of two diameters, the reduction comes first.
  MvProduct* c = Straight(250);
  MvProduct* d = Straight(200, "Transfer");
  FaceEnds(c, 1, d, 0, AcGePoint3d(300, 0, 0));
  ASSERT_TRUE(Join(c, 1, d, 0));
  EXPECT_EQ(Between(c, 1, d, 0), (Codes{"AXR 250-200"}));
}

// A lined end (hard lining 25 inside) against a plain one: a stop from the lined size
// down by the two linings, in the lined end's series, with the joint group of the end;
// its free end then meets the plain end.
TEST_F(CircReductionCheck, OneLinedEndGetsAnInsulationStop) {
  MvProduct* lined = Straight(250, "Vexa Lined");
  MvProduct* plain = Straight(200);
  FaceEnds(lined, 1, plain, 0, AcGePoint3d(400, 0, 0));
  EXPECT_EQ(MvSystemResolver::InsulationDifference(lined, plain, 1, 0), 50);
  EXPECT_EQ(MvSystemResolver::InsulationDifference(plain, lined, 0, 1), -50);
  lined->keepUnadjusted = true;
  ASSERT_TRUE(Join(lined, 1, plain, 0)) << DescribeTable(table);
  const auto path = Path(lined, 1, plain, 0);
  ASSERT_EQ(path.size(), 1u) << DescribeTable(table);
  MvProduct* stop = path[0];
  EXPECT_EQ(stop->GetClassName(), "VCircInsulationStop");
  EXPECT_EQ(stop->GetDimensionName(), "AXIS 250-200") << "MaMa at a female end";
  EXPECT_EQ(stop->GetData("diameter1"), 250);
  EXPECT_EQ(stop->GetData("diameter2"), 200);
  EXPECT_TRUE(Meets(lined, 1, stop, 0));
  EXPECT_TRUE(stop->keepUnadjusted) << "the mark passes to the stop";
  EXPECT_FALSE(lined->keepUnadjusted);
  EXPECT_EQ(workspace.Selector()->GetCurrent(), "Vexa Lined") << "left at the stop's plain series";

  // Both lined, or both plain: no difference. A stop is lined at its big end only.
  EXPECT_EQ(MvSystemResolver::InsulationDifference(lined, Straight(250, "Vexa Lined"), 0, 0), 0);
  EXPECT_EQ(MvSystemResolver::InsulationDifference(plain, Straight(250, "Vexa"), 1, 0), 0);
  EXPECT_EQ(MvSystemResolver::InsulationDifference(plain, stop, 1, 1), 0);
  EXPECT_EQ(MvSystemResolver::InsulationDifference(plain, stop, 1, 0), -50);
}

// The stop's series offers no reducer from a plain 250 down to the stop's 200: the stop
// goes again and the lined end gets its mark back.
TEST_F(CircReductionCheck, AStopWhoseFreeEndCannotBeJoinedIsTakenOut) {
  MvProduct* lined = Straight(250, "Vexa Lined");
  MvProduct* plain = Straight(250);
  FaceEnds(lined, 1, plain, 0, AcGePoint3d(400, 0, 0));
  lined->keepUnadjusted = true;
  EXPECT_FALSE(Join(lined, 1, plain, 0));
  EXPECT_EQ(Count(), 2) << DescribeTable(table);
  EXPECT_EQ(lined->connections.size(), 0);
  EXPECT_TRUE(lined->keepUnadjusted);
}

TEST_F(CircReductionCheck, AChainFromTheSmallerFirstEndIsLaidBackwards) {
  MvProduct* small = Straight(160);
  MvProduct* big = Straight(250);
  FaceEnds(small, 1, big, 0, AcGePoint3d(600, 0, 0));
  ASSERT_TRUE(Join(small, 1, big, 0));
  const auto path = Path(small, 1, big, 0);
  ASSERT_EQ(path.size(), 2u) << DescribeTable(table);
  EXPECT_EQ(path[0]->GetDimensionName(), "AXRFM 200-160");
  EXPECT_EQ(path[1]->GetDimensionName(), "AXR 250-200");
  // Each entered at its joint 1, left at its joint 0.
  EXPECT_EQ(small->connections.GetAtJointIndex(1)->otherJointIndex, 1);
  EXPECT_TRUE(Meets(small, 1, path[0], 1));
  EXPECT_TRUE(Meets(path[0], 0, path[1], 1));
  EXPECT_EQ(path[1]->connections.GetAtJointIndex(0)->otherProductId, big->GetId());
}

// The reducer from a male 315 end to a female 250 one has a female big end. Laid from a
// first product that stretches or is a flexible duct it meets the male end directly;
// from one that does not, a straight piece on the male end and a spigot connector
// between take up the gap.
TEST_F(CircReductionCheck, AChainMeetsAMaleEndDirectlyWhereItsFirstEndGives) {
  const struct {
    const char* className;
    std::map<std::string, double> measures;
    const char* jointGroup;
    Codes between;
  } cases[] = {
      {"VCircStraight", {{"diameter", 250}}, "", {"AXRFM 315-250"}},
      {"VCircFlex", {{"diameter", 250}}, "", {"AXRFM 315-250"}},
      {"VCircEndCap", {{"diameter1", 250}}, "Fe", {"AXRFM 315-250", "AXCP 315", "SR-315"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    table.Clear(true);
    MvProduct* first = Make(c.className, c.measures, "", c.jointGroup);
    MvProduct* male = Bend(315);
    const int joint = c.className == std::string("VCircFlex") ? 1 : 0;
    FaceEnds(first, joint, male, 0, AcGePoint3d(800, 0, 0));
    ASSERT_TRUE(Join(first, joint, male, 0)) << DescribeTable(table);
    EXPECT_EQ(Between(first, joint, male, 0), c.between);
  }
}

// With eccentric reducers, each is turned about its axis so that the offset of its far
// end points towards the second end's axis.
TEST_F(CircReductionCheck, EccentricReducersTurnTheirOffsetTowardsTheSecondAxis) {
  MvProduct* big = Straight(250);
  MvProduct* small = Straight(160);
  const AcGeVector3d towards = AcGeVector3d(0, -3, 4).normal();
  FaceEnds(big, 1, small, 0, AcGePoint3d(800, 0, 0) + towards * 30);
  ASSERT_TRUE(Join(big, 1, small, 0, true));
  const auto path = Path(big, 1, small, 0);
  ASSERT_EQ(path.size(), 2u) << DescribeTable(table);
  for (MvProduct* reducer : path) {
    SCOPED_TRACE(reducer->GetDimensionName());
    EXPECT_EQ(reducer->GetClassName(), "VCircExcReducer");
    AcGeVector3d offset = reducer->GetGlobalJointPosition(1) - reducer->GetGlobalJointPosition(0);
    offset.x = 0;
    EXPECT_GT(offset.length(), 1.0);
    EXPECT_NEAR(offset.normal().y, towards.y, 1e-9);
    EXPECT_NEAR(offset.normal().z, towards.z, 1e-9);
  }
}

// The mend: a chain that does not lead down to the small end is not laid. The odd series
// offers no reducer from 315, so the chain from 400 to 300 stops at 315.
TEST_F(CircReductionCheck, AChainThatDoesNotReachTheSmallEndIsNotLaid) {
  MvProduct* big = Straight(400, "Odd");
  // No series has 300: the end is made to that size.
  auto* small = new VCircStraight(300, 1000);
  table.AddProduct(small);
  FaceEnds(big, 1, small, 0, AcGePoint3d(800, 0, 0));
  workspace.Selector()->SetCurrent("Odd");
  const int before = Count();
  EXPECT_FALSE(Join(big, 1, small, 0));
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(big->connections.size(), 0);
  EXPECT_EQ(small->connections.size(), 0);
}

TEST_F(CircReductionCheck, WithoutASelectorOnlyEndsThatMeetAsTheyAreJoin) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  MvProduct* c = Bend(200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(300, 0, 0));
  EXPECT_FALSE(MvSystemResolver::ConnectWithReductionCheck(&table, nullptr, a, b, 1, 0, false, false, "", false, true));
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(MvSystemResolver::ConnectWithReductionCheck(&table, nullptr, a, c, 1, 0, false, false, "", false, true));
  EXPECT_FALSE(MvSystemResolver::ConnectWithReductionCheck(&table, nullptr, nullptr, c, 1, 0, false, false, "", false,
                                                           true));
  EXPECT_FALSE(MvSystemResolver::ConnectWithReductionCheck(&table, nullptr, b, b, 1, 0, false, false, "", false, true));
  EXPECT_FALSE(MvSystemResolver::ConnectWithReductionCheck(&table, nullptr, b, c, 7, 1, false, false, "", false, true))
      << "no joint 7";
}

// A check nested deeper than sixteen levels fails at once, so a catalogue whose
// fittings keep leaving gaps cannot exhaust the stack.
TEST_F(CircReductionCheck, ANestedCheckBeyondSixteenLevelsFails) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(300, 0, 0));
  const std::string noFitting;
  MvReductionCheck::Call call;
  call.table = &table;
  call.selector = workspace.Selector();
  call.fittingName = &noFitting;
  call.depth = MvReductionCheck::kMaxDepth + 1;
  EXPECT_FALSE(MvReductionCheck(call, a, b, 1, 0, false, true).Connect());
  EXPECT_EQ(Count(), 2);
  call.depth = MvReductionCheck::kMaxDepth;
  EXPECT_TRUE(MvReductionCheck(call, a, b, 1, 0, false, true).Connect());
  EXPECT_EQ(Count(), 3);
}

// The swap's new product meets the old one's neighbour through what their ends need.
TEST_F(CircReductionCheck, TheProductSwapInsertsAChainBetweenTwoDiameters) {
  MvProduct* old = Bend(200);
  MvProduct* neighbour = Straight(200);
  ASSERT_TRUE(aerodux::test::Connect(old, 1, neighbour, 0));
  std::unique_ptr<MvProduct> made = workspace.NewProduct("VCircBend", {{"diameter1", 250}, {"angle", 90}});
  ASSERT_NE(made, nullptr);
  MvProduct* fresh = made.release();
  table.AddProduct(fresh);

  EXPECT_TRUE(MvAcMain::SwapProduct(old, fresh, &table, workspace.Selector()));
  EXPECT_TRUE(old->deleted);
  EXPECT_EQ(Between(fresh, 1, neighbour, 0), (Codes{"SR-250", "AXR 250-200"})) << DescribeTable(table);
  for (MvProduct* inserted : Path(fresh, 1, neighbour, 0)) {
    EXPECT_NE(table.GetProduct(inserted->GetId()), nullptr);
    EXPECT_EQ(inserted->connections.size(), 2);
  }
}

}  // namespace
