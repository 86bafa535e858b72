// Resizing runs over the test catalogue: products keep their identity and connections,
// side products follow, reducer chains that no longer fit next to a changed product are
// replaced or their straights merged, and what cannot be joined again is logged.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CircRunTest.h"
#include "filing/MvCircDim.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "selector/MvSelector.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemDimensioner.h"
#include "system/edit/MvSystemResolver.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::JoinedThrough;

class Dimensioner : public CircRunTest {
 protected:
  MvProduct* Reducer(double big, double small) {
    // Male at both ends, as the straights' female ends want.
    return Make("VCircReducer", {{"diameter1", big}, {"diameter2", small}}, "", "MaMa");
  }
  double Diameter(MvProduct* product) { return VCircStraight::Cast(product)->GetDiameter(); }
  std::vector<std::string> Codes(const std::vector<MvProduct*>& products) {
    std::vector<std::string> codes;
    for (MvProduct* product : products) codes.push_back(product->GetDimensionName());
    return codes;
  }

  MvSystemDimensioner dimensioner{workspace.Selector()};
  MvErrorLog log;
};

// Three Ø200 straights between two reducers to Ø160 runs, resized to 250: the same
// products with their handles and connections, a saddle on the middle one resized with
// them, and each reducer replaced by a reduction from 250.
TEST_F(Dimensioner, ARunResizedKeepsItsProductsAndGetsNewReductions) {
  MvProduct* before = Straight(160, 1000);
  MvProduct* in = Reducer(200, 160);
  MvProduct* s1 = Straight(200, 1000);
  MvProduct* s2 = Straight(200, 2000);
  MvProduct* s3 = Straight(200, 1000);
  MvProduct* out = Reducer(200, 160);
  MvProduct* after = Straight(160, 1000);
  ASSERT_TRUE(aerodux::test::PutJoint(before, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis));
  ASSERT_TRUE(aerodux::test::Connect(before, 1, in, 1));
  ASSERT_TRUE(aerodux::test::Connect(in, 0, s1, 0));
  ASSERT_TRUE(aerodux::test::Connect(s1, 1, s2, 0));
  ASSERT_TRUE(aerodux::test::Connect(s2, 1, s3, 0));
  ASSERT_TRUE(aerodux::test::Connect(s3, 1, out, 0));
  ASSERT_TRUE(aerodux::test::Connect(out, 1, after, 0));
  MvProduct* saddle = Make("VCircSaddle", {{"diameter", 200}, {"diameter3", 100}});
  ASSERT_NE(saddle, nullptr);
  MvProduct* tapped = nullptr;
  const int outlet = Tap(s2, 1000, tapped);
  s2->Disconnect(outlet, &table);
  tapped->deleted = true;
  ASSERT_TRUE(aerodux::test::Connect(s2, outlet, saddle, 0));
  s2->handle.text = "2A";
  const double lengthBefore = s2->GetLength();

  std::set<MvProductId> ids{s1->GetId(), s2->GetId(), s3->GetId()};
  const bool repaired = dimensioner.Change(&table, MvCircDim(250), ids, &log, false);
  EXPECT_TRUE(repaired) << DescribeTable(table);
  EXPECT_TRUE(log.empty());
  for (MvProduct* straight : {s1, s2, s3}) {
    EXPECT_EQ(table.GetProduct(straight->GetId()), straight);
    EXPECT_EQ(Diameter(straight), 250);
    EXPECT_FALSE(straight->deleted);
  }
  EXPECT_EQ(s2->handle.text, "2A");
  EXPECT_EQ(s2->GetLength(), lengthBefore);
  EXPECT_EQ(ids.count(saddle->GetId()), 1u) << "the saddle follows";
  EXPECT_EQ(saddle->GetDimensionName().rfind("AXS 250", 0), 0u) << saddle->GetDimensionName();
  EXPECT_TRUE(in->deleted);
  EXPECT_TRUE(out->deleted);
  const auto inChain = JoinedThrough(table, before, 1, s1, 0);
  ASSERT_TRUE(inChain) << DescribeTable(table);
  ASSERT_FALSE(inChain->empty());
  EXPECT_EQ(inChain->back()->GetDimensionName().rfind("AXR 250", 0), 0u) << DescribeTable(table);
  const auto outChain = JoinedThrough(table, s3, 1, after, 0);
  ASSERT_TRUE(outChain) << DescribeTable(table);
  ASSERT_FALSE(outChain->empty());
  EXPECT_EQ(outChain->front()->GetDimensionName().rfind("AXR 250", 0), 0u) << DescribeTable(table);
  EXPECT_TRUE(s1->connections.GetAtJointIndex(1) != nullptr && s2->connections.GetAtJointIndex(0) != nullptr);
  MvErrorLog fit;
  EXPECT_TRUE(MvSystemResolver::HasCorrectFit(&table, &fit, nullptr)) << DescribeTable(table);
  for (const MvErrorLogEntry& entry : fit) ADD_FAILURE() << entry.kind << " " << entry.text;
}

// A Ø200 straight resized to 250 that reaches a Ø250 straight through a reducer: the
// two become one, which reaches the second's far end and takes its far connection and
// its side outlet; the second is marked deleted.
TEST_F(Dimensioner, AStraightThatReachesItsSizeThroughAChainIsMerged) {
  MvProduct* resized = Straight(200, 1000);
  MvProduct* reducer = Reducer(250, 200);
  MvProduct* wide = Straight(250, 1000);
  MvProduct* bend = Bend(250);
  ASSERT_TRUE(aerodux::test::PutJoint(resized, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis));
  ASSERT_TRUE(aerodux::test::Connect(resized, 1, reducer, 1));
  ASSERT_TRUE(aerodux::test::Connect(reducer, 0, wide, 0));
  ASSERT_TRUE(aerodux::test::Connect(wide, 1, bend, 0));
  MvProduct* branch = nullptr;
  const int outlet = Tap(wide, 500, branch);
  const AcGePoint3d far = wide->GetGlobalJointPosition(1);
  const AcGePoint3d outletAt = wide->GetGlobalJointPosition(outlet);

  std::set<MvProductId> ids{resized->GetId()};
  EXPECT_TRUE(dimensioner.Change(&table, MvCircDim(250), ids, &log, false)) << DescribeTable(table);
  EXPECT_TRUE(reducer->deleted);
  EXPECT_TRUE(wide->deleted);
  EXPECT_FALSE(resized->deleted);
  EXPECT_EQ(Diameter(resized), 250);
  EXPECT_TRUE(resized->GetGlobalJointPosition(1).isEqualTo(far)) << DescribeTable(table);
  EXPECT_TRUE(aerodux::test::Meets(resized, 1, bend, 0));
  ASSERT_NE(bend->connections.GetAtJointIndex(0), nullptr);
  EXPECT_EQ(bend->connections.GetAtJointIndex(0)->otherProductId, resized->GetId());
  const MvProductConnection* tapRecord = branch->connections.GetAtJointIndex(0);
  ASSERT_NE(tapRecord, nullptr);
  EXPECT_EQ(tapRecord->otherProductId, resized->GetId());
  EXPECT_TRUE(resized->GetGlobalJointPosition(tapRecord->otherJointIndex).isEqualTo(outletAt));
}

// A chain between two unchanged products stays, fitting or not; one that fits the
// resized product stays too; a product the catalogue cannot resize keeps its size.
TEST_F(Dimensioner, OnlyWhatTheResizeBrokeIsRepaired) {
  MvProduct* a = Straight(250, 1000);
  MvProduct* misfit = Reducer(200, 160);
  MvProduct* b = Straight(160, 1000);
  ASSERT_TRUE(aerodux::test::PutJoint(a, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis));
  ASSERT_TRUE(aerodux::test::Connect(a, 1, misfit, 0));
  ASSERT_TRUE(aerodux::test::Connect(misfit, 1, b, 0));
  MvProduct* c = Straight(200, 1000);
  MvProduct* fits = Reducer(250, 200);
  MvProduct* d = Straight(200, 1000);
  ASSERT_TRUE(aerodux::test::PutJoint(c, 0, AcGePoint3d(0, 3000, 0), -AcGeVector3d::kXAxis));
  ASSERT_TRUE(aerodux::test::Connect(c, 1, fits, 0));
  ASSERT_TRUE(aerodux::test::Connect(fits, 1, d, 0));
  std::set<MvProductId> ids{c->GetId()};
  // The Ø250 end of the reducer does not fit c now; after the resize it does.
  dimensioner.Change(&table, MvCircDim(250), ids, &log, false);
  EXPECT_FALSE(misfit->deleted);
  EXPECT_FALSE(fits->deleted) << DescribeTable(table);
  EXPECT_EQ(Diameter(c), 250);

  // The catalogue has no dampers to offer.
  MvProduct* damper = Add(MvClassFamily::Create<MvProduct>("VCircDamper"));
  ASSERT_NE(damper, nullptr);
  const double size = damper->GetDimension()->EqDim();
  std::set<MvProductId> unknown{damper->GetId()};
  dimensioner.Change(&table, MvCircDim(size + 100), unknown, &log, false);
  EXPECT_EQ(damper->GetDimension()->EqDim(), size);
}

// The reduction check cannot join a Ø250 straight to a Ø100 end with no reducer for it:
// false, one kind-0 entry for the pair.
TEST_F(Dimensioner, AReconnectionThatCannotBeMadeIsLoggedOnce) {
  MvProduct* resized = Straight(200, 1000);
  MvProduct* reducer = Reducer(200, 160);
  MvProduct* narrow = Straight(160, 1000);
  // The chain's first end is the narrow straight, in a series the catalogue does not
  // hold: the reduction check gets no fitting for it.
  ASSERT_TRUE(aerodux::test::PutJoint(narrow, 0, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
  ASSERT_TRUE(aerodux::test::Connect(narrow, 0, reducer, 1));
  ASSERT_TRUE(aerodux::test::Connect(reducer, 0, resized, 1));
  narrow->setName = "No such series";
  std::set<MvProductId> ids{resized->GetId()};
  const bool repaired = dimensioner.Change(&table, MvCircDim(250), ids, &log, false);
  ASSERT_EQ(Diameter(resized), 250);
  EXPECT_FALSE(repaired);
  int pairEntries = 0;
  for (const MvErrorLogEntry& entry : log) {
    if (entry.kind == 0) ++pairEntries;
  }
  EXPECT_EQ(pairEntries, 1) << DescribeTable(table);
}

// One product to two diameters: the selector's series stays as it was; a tap at a
// quarter of a straight stays at a quarter of its new length.
TEST_F(Dimensioner, ChangeSingleKeepsTheSeriesAndTapsKeepTheirPlace) {
  MvProduct* straight = Straight(200, 2000);
  MvProduct* branch = nullptr;
  const int outlet = Tap(straight, 500, branch);
  const std::string series = workspace.Selector()->GetCurrent();
  straight->setName = "Vexa";
  workspace.Selector()->SetCurrent("Other");
  EXPECT_TRUE(dimensioner.ChangeSingle(straight, MvCircDim(250), MvCircDim(250)));
  EXPECT_EQ(workspace.Selector()->GetCurrent(), "Other");
  workspace.Selector()->SetCurrent(series);
  EXPECT_EQ(Diameter(straight), 250);
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const AcGeVector3d axis = (straight->GetGlobalJointPosition(1) - start).normal();
  const double along = (straight->GetGlobalJointPosition(outlet) - start).dotProduct(axis);
  EXPECT_NEAR(along, straight->GetLength() / 4, 1.0) << DescribeTable(table);
  ASSERT_NE(branch->connections.GetAtJointIndex(0), nullptr);
  EXPECT_EQ(branch->connections.GetAtJointIndex(0)->otherProductId, straight->GetId());
}

}  // namespace
