// Branches joined onto a rectangular main of 600 x 300 x 3000 by the tee joiner: a
// circular tap on a new side opening for a circular branch, a bellmouth tap for a
// flat-oval one, nothing for a branch aimed past the main's end.
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/rectangular/VPlenumChamber.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "system/join/MvSystemJoinTee.h"
#include "system/join/JoinerAccess.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;

class SideTap : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void SetUp() override {
    main = Make("VRectStraight", {{"a", 600}, {"b", 300}});
    main->SetLength(3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    mainId = main->GetId();
  }
  // The branch's free end 500 off the main's axis at x, pointing at it (-y).
  void Aim(MvProduct* branch, double x) {
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(x, 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  }
  // The joined fitting: the one new product connected to the branch's joint 1.
  MvProduct* Joined(const std::set<MvProductId>& before, MvProductId branch) {
    MvProductConnection* record = nullptr;
    MvProduct* fitting = table.GetProduct(branch)->GetConnProduct(1, &table, record);
    return fitting != nullptr && before.count(fitting->GetId()) == 0 ? fitting : nullptr;
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  MvProduct* AddedOf(const std::set<MvProductId>& before, const std::string& className) const {
    return aerodux::test::AddedOf(table, before, className);
  }
  int Count() const {
    int count = 0;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) count += it.GetCurrentProduct()->deleted ? 0 : 1;
    return count;
  }
  // A join replaces the table's products: after one the tests name them by id.
  MvProduct* main = nullptr;
  MvProductId mainId{};
};

TEST_F(SideTap, ACircularBranchGetsATapOnASideOpening) {
  MvProduct* branch = Make("VCircStraight", {{"diameter", 200}});
  Aim(branch, 1500);
  const int joints = main->joints.size();
  const std::set<MvProductId> ids = Ids();
  const MvProductId branchId = branch->GetId();
  OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
  MvProductId result;
  ASSERT_TRUE(joiner.DoJoin(result, true, false, false)) << DescribeTable(table);
  MvProduct* tap = Joined(ids, branchId);
  ASSERT_NE(tap, nullptr) << DescribeTable(table);
  EXPECT_EQ(tap->GetClassName(), "VRectCircTap");
  EXPECT_EQ(tap->joints[1]->GetClassName(), "VCircMale") << "asked \"CeMa\" for the female end";
  MvProductConnection* record = nullptr;
  EXPECT_EQ(tap->GetConnProduct(0, &table, record), table.GetProduct(mainId));
  EXPECT_FALSE(table.GetProduct(mainId)->joints[static_cast<unsigned>(record->otherJointIndex)]->IsHard())
      << "a soft joint";
  EXPECT_EQ(table.GetProduct(mainId)->joints.size(), joints + 1);
  EXPECT_EQ(Count(), 3) << "the main is not split";
  EXPECT_TRUE(result.IsNull());
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
}

TEST_F(SideTap, AFlatOvalBranchGetsABellmouthTap) {
  MvProduct* branch = Make("VFlatOvalStraight", {{"width", 400}, {"height", 200}});
  Aim(branch, 1500);
  const std::set<MvProductId> ids = Ids();
  const MvProductId branchId = branch->GetId();
  OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
  MvProductId result;
  ASSERT_TRUE(joiner.DoJoin(result, true, false, false)) << DescribeTable(table);
  MvProduct* tap = Joined(ids, branchId);
  ASSERT_NE(tap, nullptr) << DescribeTable(table);
  EXPECT_EQ(tap->GetClassName(), "VRectFlatOvalBellmouthTap");
  EXPECT_EQ(tap->GetData("height"), 200.0);
  EXPECT_EQ(tap->GetData("width"), 400.0);
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
}

// A rectangular 300 x 200 branch: a tee that splits the rectangular main, in tap mode a
// rectangular saddle on its side, and with connectWithoutRectSaddle no fitting at all,
// the branch end on a side opening itself.
TEST_F(SideTap, ARectangularBranchGetsATeeASaddleOrAnOpening) {
  MvProduct* branch = Make("VRectStraight", {{"a", 300}, {"b", 200}});
  Aim(branch, 1500);
  const MvProductId branchId = branch->GetId();
  MvProductTable saved;
  saved.Set(&table);
  const std::set<MvProductId> ids = Ids();
  const struct {
    bool tap;
    bool withoutSaddle;
    const char* fitting;  // null: the branch meets the main
  } cases[] = {{false, false, "VRectTee"}, {true, false, "VRectBranch"}, {true, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fitting != nullptr ? c.fitting : "opening");
    table.Set(&saved);
    MvSystemJoinTee::connectWithoutRectSaddle = c.withoutSaddle;
    OpenTee joiner(Workspace(), &table, branchId, mainId, 1, c.tap, false, false);
    const bool joined = joiner.TryConnectDirectly(false);
    MvSystemJoinTee::connectWithoutRectSaddle = false;
    ASSERT_TRUE(joined) << DescribeTable(table);
    MvProductConnection* record = nullptr;
    MvProduct* met = table.GetProduct(branchId)->GetConnProduct(1, &table, record);
    ASSERT_NE(met, nullptr) << DescribeTable(table);
    if (c.fitting == nullptr)
      EXPECT_EQ(met, table.GetProduct(mainId));
    else
      EXPECT_NE(AddedOf(ids, c.fitting), nullptr) << DescribeTable(table);
    EXPECT_EQ(joiner.resultId.IsNull(), c.tap) << "only the tee splits the main";
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

TEST_F(SideTap, AimingAtASideProductGivesNoDirectSolution) {
  MvProduct* branch = Make("VCircStraight", {{"diameter", 200}});
  Aim(branch, 1500);
  const MvProductId branchId = branch->GetId();
  OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
  EXPECT_EQ(joiner.CreateDirectSolution(true), nullptr);
  MvProductTable* solution = joiner.CreateDirectSolution(false);
  EXPECT_NE(solution, nullptr);
  delete solution;
}

TEST_F(SideTap, ABranchAimedPastTheEndIsNotJoined) {
  MvProduct* branch = Make("VCircStraight", {{"diameter", 200}});
  Aim(branch, 4000);
  const std::string before = DescribeTable(table);
  const MvProductId branchId = branch->GetId();
  OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
  MvProductId result;
  EXPECT_FALSE(joiner.DoJoin(result, true, false, false)) << DescribeTable(table);
  EXPECT_EQ(DescribeTable(table), before);
}

// A plenum chamber takes a square circular tap, placed with no search, with or without
// the tap flag; a rectangular branch gets a saddle on it only in tap mode, for the
// chamber cannot be split for a tee.
TEST_F(SideTap, APlenumChamberTakesTapsAndSaddlesButNoTee) {
  const struct {
    bool circular;
    bool tap;
    const char* fitting;  // null: not joined
  } cases[] = {
      {true, false, "VRectCircTap"},
      {true, true, "VRectCircTap"},
      {false, false, nullptr},
      {false, true, "VRectBranch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.circular << " " << c.tap);
    table.Clear(true);
    MvProduct* chamber = Add(new VPlenumChamber(300, 600, 3000));
    PutJoint(chamber, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    MvProduct* branch = c.circular ? Make("VCircStraight", {{"diameter", 200}})
                                   : Make("VRectStraight", {{"a", 300}, {"b", 200}});
    chamber->systemName = branch->systemName;
    chamber->disciplineName = branch->disciplineName;
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(1500, 550, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    const std::string before = DescribeTable(table);
    const std::set<MvProductId> ids = Ids();
    const MvProductId branchId = branch->GetId();
    OpenTee joiner(Workspace(), &table, branchId, chamber->GetId(), 1, c.tap, false, false);
    if (c.fitting == nullptr) {
      EXPECT_FALSE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
      EXPECT_EQ(DescribeTable(table), before);
      continue;
    }
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* fitting = Joined(ids, branchId);
    ASSERT_NE(fitting, nullptr) << DescribeTable(table);
    EXPECT_EQ(fitting->GetClassName(), c.fitting);
    if (c.circular) {
      EXPECT_NEAR(fitting->GetData("angle"), std::numbers::pi / 2, 1e-9);
    }
    EXPECT_TRUE(joiner.resultId.IsNull());
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

// The circular tap's joint code follows the branch end: a female end asks "CeMa" (a male
// spigot), a transfer end "CeTe" (the transfer tap).
TEST_F(SideTap, TheCircularTapsJointCodeFollowsTheBranchEnd) {
  const struct {
    const char* range;
    const char* model;
    const char* spigot;
  } cases[] = {{"", "AXRT", "VCircMale"}, {"Transfer", "TRRT", "VTransferEnd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    table.Clear(true);
    SetUp();
    MvProduct* branch = Make("VCircStraight", {{"diameter", 200}}, c.range);
    Aim(branch, 1500);
    const std::set<MvProductId> ids = Ids();
    const MvProductId branchId = branch->GetId();
    OpenTee joiner(Workspace(), &table, branchId, mainId, 1, false, false, false);
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* tap = Joined(ids, branchId);
    ASSERT_NE(tap, nullptr) << DescribeTable(table);
    EXPECT_EQ(tap->GetModelName(), c.model);
    EXPECT_EQ(tap->joints[1]->GetClassName(), c.spigot);
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

// A 300 x 200 branch's saddle: "a" its "b" and "d" its "a" with its second axis along the
// main, exchanged with its second axis square to the main.
TEST_F(SideTap, ARectangularSaddleTakesTheBranchSectionAsItLies) {
  const struct {
    AcGeVector3d yAxis;
    double a;
    double d;
  } cases[] = {{AcGeVector3d::kXAxis, 200, 300}, {AcGeVector3d::kZAxis, 300, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    table.Clear(true);
    SetUp();
    MvProduct* branch = Make("VRectStraight", {{"a", 300}, {"b", 200}});
    branch->SetLength(1000);
    PutJoint(branch, 1, AcGePoint3d(1500, 500, 0), -AcGeVector3d::kYAxis, c.yAxis);
    const std::set<MvProductId> ids = Ids();
    const MvProductId branchId = branch->GetId();
    OpenTee joiner(Workspace(), &table, branchId, mainId, 1, true, false, false);
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* saddle = AddedOf(ids, "VRectBranch");
    ASSERT_NE(saddle, nullptr) << DescribeTable(table);
    EXPECT_EQ(saddle->GetData("a"), c.a);
    EXPECT_EQ(saddle->GetData("d"), c.d);
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

}  // namespace
