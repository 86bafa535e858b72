// The tee solutions on a rectangular main of 600 x 300 x 3000: the circular tap's joint
// code for an end of no known kind and no request where the side offers no point, a tee
// that drops the straight the table copy put at a branch that cannot stretch, and a tap
// whose side connection is tried in all four quarter turns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "joint/VCircEnd.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "selector/MvSelector.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "system/join/JoinerAccess.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::DirectPlacement;
using aerodux::test::Loose;
using aerodux::test::OpenTee;
using aerodux::test::PutJoint;
using aerodux::test::RunMember;

class SideMembers : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  void SetUp() override { main = Lay(Make("VRectStraight", {{"a", 600}, {"b", 300}})); }
  // The main of 3000 along +x from the origin, its second axis +y.
  MvProduct* Lay(MvProduct* product) {
    product->SetLength(3000);
    PutJoint(product, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    return product;
  }
  // The branch's joint 1 at (x, y), pointing at the main (-y), its second axis +x.
  void Aim(MvProduct* branch, double x, double y = 500) {
    PutJoint(branch, 1, AcGePoint3d(x, y, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  MvProduct* main = nullptr;
};

// A plain circular end (neither female nor a transfer end) asks the tap with no joint
// code: each series gives its own tap. A branch aimed past the main's end finds no point
// on its side, and the member fails before it asks the catalogue for anything (a
// request would make the branch's series the selector's current one).
TEST_F(SideMembers, TheCircularTapAsksNoCodeForAPlainEndAndNothingWithoutAPoint) {
  const struct {
    const char* range;
    double x;
    const char* model;  // null: no request
  } cases[] = {{"", 1500, "AXRT"}, {"Transfer", 1500, "TRRT"}, {"Transfer", 4000, nullptr}};
  const std::string current = workspace.Selector()->GetCurrent();
  ASSERT_NE(current, "Transfer");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.range << " " << c.x);
    workspace.Selector()->SetCurrent(current);
    table.Clear(true);
    SetUp();
    MvProduct* branch = Make("VCircStraight", {{"diameter", 200}}, c.range);
    ASSERT_TRUE(branch->joints.Replace(1, new VCircEnd()));
    branch->SetLength(1000);
    Aim(branch, c.x);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    bool made = false;
    const std::unique_ptr<MvProductTable> copy =
        RunMember<VCircStraight, VRectSideProduct>(joiner, nullptr, DirectPlacement(joiner), made);
    MvProduct* tap = aerodux::test::AddedOf(*copy, Ids(), "VRectCircTap");
    if (c.model == nullptr) {
      EXPECT_FALSE(made);
      EXPECT_EQ(tap, nullptr) << DescribeTable(*copy);
      EXPECT_EQ(workspace.Selector()->GetCurrent(), current) << "nothing asked";
      continue;
    }
    ASSERT_NE(tap, nullptr) << DescribeTable(*copy);
    EXPECT_EQ(tap->GetModelName(), c.model);
    if (*c.range != '\0') {
      EXPECT_EQ(workspace.Selector()->GetCurrent(), c.range) << "the request changes it";
    }
  }
}

// A Ø200 branch at 60 and at 120 degrees to the main's axis, in the plane of its second
// axis, its far end's second axis z × direction: both ask the tap leaning at 60
// degrees (the catalogue's AXRT60). Arriving at 120 the tap is turned half a turn about
// the branch axis against the one at 60, so that in both its base faces straight into
// the side it sits on and its spigot meets the branch.
TEST_F(SideMembers, ACircularBranchPastSquareTakesTheTapTurnedAboutItsAxis) {
  const struct {
    double degrees;
    double turned;  // the tap's spigot second axis along the far end's (+1) or against it
  } cases[] = {{60, -1}, {120, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    table.Clear(true);
    SetUp();
    const double a = DegToRad(c.degrees);
    const AcGeVector3d direction(std::cos(a), -std::sin(a), 0);
    const AcGeVector3d farSecond = AcGeVector3d::kZAxis.crossProduct(direction);
    MvProduct* branch = Make("VCircStraight", {{"diameter", 200}});
    branch->SetLength(1000);
    PutJoint(branch, 0, AcGePoint3d(1500, 0, 0) - direction * 1600, -direction, farSecond);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
    bool made = false;
    const std::unique_ptr<MvProductTable> copy =
        RunMember<VCircStraight, VRectSideProduct>(joiner, nullptr, DirectPlacement(joiner), made);
    EXPECT_TRUE(made) << DescribeTable(*copy);
    MvProduct* tap = aerodux::test::AddedOf(*copy, Ids(), "VRectCircTap");
    ASSERT_NE(tap, nullptr) << DescribeTable(*copy);
    EXPECT_EQ(tap->GetModelName(), "AXRT60");
    EXPECT_NEAR(tap->GetData("angle"), std::numbers::pi / 3, 1e-9);
    const MvSituation spigot = tap->GetGlobalJointSituation(1);
    EXPECT_TRUE(spigot.xAxis.isEqualTo(-direction, Loose(1e-9))) << "towards the branch";
    EXPECT_TRUE(spigot.yAxis.isEqualTo(farSecond * c.turned, Loose(1e-9)))
        << spigot.yAxis.x << " " << spigot.yAxis.y << " " << spigot.yAxis.z;
    const AcGeVector3d base = tap->GetGlobalJointSituation(0).xAxis;
    EXPECT_TRUE(base.isEqualTo(-AcGeVector3d::kYAxis, Loose(1e-9))) << base.x << " " << base.y << " " << base.z;

    const std::set<MvProductId> ids = Ids();
    ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
    EXPECT_NE(aerodux::test::AddedOf(table, ids, "VRectCircTap"), nullptr) << DescribeTable(table);
    EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
  }
}

// A rectangular bend as the branch: the table copy puts a straight at its end, and when
// the bend's end lies where the tee's outlet ends that straight would have no length. It
// is marked deleted and the tee meets the bend itself.
TEST_F(SideMembers, ATeeDropsAnInsertedStraightOfNoLength) {
  // Where the tee's outlet ends, from a plain branch straight.
  AcGePoint3d outlet;
  const MvProductId mainId = main->GetId();
  {
    MvProductTable saved;
    saved.Set(&table);
    MvProduct* straight = Make("VRectStraight", {{"a", 300}, {"b", 200}});
    straight->SetLength(1000);
    Aim(straight, 1500);
    const std::set<MvProductId> ids = Ids();
    OpenTee plain(Workspace(), &table, straight->GetId(), mainId, 1, false, false, false);
    ASSERT_TRUE(plain.TryConnectDirectly(false)) << DescribeTable(table);
    MvProduct* tee = aerodux::test::AddedOf(table, ids, "VRectTee");
    ASSERT_NE(tee, nullptr) << DescribeTable(table);
    outlet = tee->GetGlobalJointPosition(1);
    table.Set(&saved);
  }
  // The join and the restore replaced the table's products.
  main = table.GetProduct(mainId);
  MvProduct* bend = Make("VRectBend", {{"a", 300}, {"b", 200}});
  ASSERT_FALSE(bend->IsStretchable());
  PutJoint(bend, 1, outlet, -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  const MvProductId bendId = bend->GetId();
  const std::set<MvProductId> ids = Ids();
  OpenTee joiner(Workspace(), &table, bendId, main->GetId(), 1, false, false, false);
  ASSERT_TRUE(joiner.TryConnectDirectly(false)) << DescribeTable(table);
  MvProduct* tee = aerodux::test::AddedOf(table, ids, "VRectTee");
  ASSERT_NE(tee, nullptr) << DescribeTable(table);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(tee->GetConnProduct(1, &table, record), table.GetProduct(bendId)) << DescribeTable(table);
  int dropped = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (ids.count(product->GetId()) != 0 || product->GetClassName() != "VRectStraight" || !product->deleted) continue;
    ++dropped;
    EXPECT_EQ(product->GetConnProduct(0, &table, record), nullptr) << "disconnected";
    EXPECT_EQ(product->GetConnProduct(1, &table, record), nullptr);
  }
  EXPECT_EQ(dropped, 1) << DescribeTable(table);
  EXPECT_FALSE(joiner.resultId.IsNull()) << "the main is split";
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr)) << DescribeTable(table);
}

// A rectangular straight whose side refuses the first connections asked of it and notes
// the second axis of the fitting at each.
class RefusingSide : public VRectStraight {
 public:
  RefusingSide(int refusals, std::vector<AcGeVector3d>* asked)
      : VRectStraight(300, 600, 3000), refusals(refusals), asked(asked) {}
  bool ConnectToSide(MvProduct* other, int index) override {
    asked->push_back(other->situation.yAxis);
    if (static_cast<int>(asked->size()) <= refusals) return false;
    return VRectStraight::ConnectToSide(other, index);
  }

 private:
  int refusals;
  std::vector<AcGeVector3d>* asked;  // the test's
};

// In tap mode a rectangular saddle refused by the side is turned a quarter about its
// axis and asked again: the other three quarter turns, then once more as it came.
TEST_F(SideMembers, ARefusedSaddleIsAskedInEveryQuarterTurn) {
  const struct {
    int refusals;
    std::size_t asked;
    bool made;
  } cases[] = {{0, 1, true}, {4, 5, true}, {5, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusals);
    table.Clear(true);
    std::vector<AcGeVector3d> asked;
    main = Lay(Add(new RefusingSide(c.refusals, &asked)));
    MvProduct* branch = Make("VRectStraight", {{"a", 300}, {"b", 200}});
    branch->SetLength(1000);
    Aim(branch, 1500);
    OpenTee joiner(Workspace(), &table, branch->GetId(), main->GetId(), 1, true, false, false);
    const MvSituation placement = DirectPlacement(joiner);
    asked.clear();
    auto* side = static_cast<VRectSideProduct*>(main);
    EXPECT_EQ(joiner.CreateTeeSolution(nullptr, placement, static_cast<VRectStraight*>(branch), side, &table), c.made)
        << DescribeTable(table);
    ASSERT_EQ(asked.size(), c.asked) << DescribeTable(table);
    for (std::size_t i = 1; i < asked.size(); ++i) {
      const double turn = RadToDeg(asked[i].angleTo(asked[0]));
      EXPECT_NEAR(turn, i == 2 ? 180.0 : (i == 4 ? 0.0 : 90.0), 1e-6) << i;
    }
  }
}

}  // namespace
