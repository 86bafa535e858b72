// The connection checks over a product table: remote connections, free hard joints,
// mismatched sizes, and the repair of one product's mismatched connections.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "selector/MvSelector.h"
#include "joint/VCircFemale.h"
#include "joint/VCircOpening.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/equipment/VStartSymbol.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectStraight.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::Connect;
using aerodux::test::DescribeTable;
using aerodux::test::JoinedThrough;

// Works without the catalogue: products are made directly with the sizes a test needs, and table
// and log start empty for each test.
class ConnectionChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  // Returns the product under its own class, so a test can go on using members the base class
  // lacks.
  template <class P>
  P* Add(P* product) {
    table.AddProduct(product);
    return product;
  }

  MvProductTable table;
  MvErrorLog log;
};

TEST_F(ConnectionChecks, JointsFartherApartThanTheDistanceAreRemote) {
  auto* a = Add(new VCircStraight(200, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  // a's joint 1 at x 500, b's joint 0 at x 520.
  b->situation.origin = AcGePoint3d(1020, 0, 0);
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  // Compared exactly on purpose: 500 and 520 have no rounding error, so the next check really runs
  // at the limit itself.
  ASSERT_EQ(a->GetGlobalJointPosition(1).distanceTo(b->GetGlobalJointPosition(0)), 20.0);

  // The limit is exclusive: a gap of 20 against a distance of 20 gives no entry, while 19.95 below
  // does.
  MvSystemResolver::CollectRemoteConnections(&table, &log, 20.0);
  EXPECT_TRUE(log.empty()) << "exactly the distance apart";

  b->deleted = true;  // deleted products are looked at too
  MvSystemResolver::CollectRemoteConnections(&table, &log, 19.95);
  ASSERT_EQ(log.size(), 1u) << "one entry for the pair, met from both sides";
  EXPECT_EQ(log[0].kind, MvErrorLogEntry::kApart);
  // The pair is reported from the side of the product added first, so a's joint 1 is the entry's
  // own joint and b's joint 0 the other.
  EXPECT_EQ(log[0].productId, a->GetId());
  EXPECT_EQ(log[0].otherProductId, b->GetId());
  EXPECT_EQ(log[0].jointIndex, 1);
  EXPECT_EQ(log[0].otherJointIndex, 0);
  EXPECT_EQ(log[0].text, "Distance 20");
}

// A connection distance of 0 still takes joints apart only by rounding as together:
// the bend of a run puts its joint at y = 225.00000000000003 where the straight's is 225.
TEST_F(ConnectionChecks, JointsApartByRoundingAreNotRemoteAtDistanceZero) {
  auto* a = Add(new VCircStraight(200, 1000));
  auto* b = Add(new VCircStraight(200, 1000));
  b->situation.origin = AcGePoint3d(1000, 225.00000000000003, 0);
  a->situation.origin = AcGePoint3d(0, 225, 0);
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  // Guards the test itself: were both values rounded to the same number, the gap would be 0 and
  // the empty log would prove nothing.
  ASSERT_GT(a->GetGlobalJointPosition(1).distanceTo(b->GetGlobalJointPosition(0)), 0.0);
  MvSystemResolver::CollectRemoteConnections(&table, &log, 0.0);
  EXPECT_TRUE(log.empty()) << log[0].text;
  // A thousandth is a real gap, so the tolerance must lie between about 3e-14 and 0.001. The
  // entry's text rounds the gap and therefore says 0.
  b->situation.origin.y += 0.001;
  MvSystemResolver::CollectRemoteConnections(&table, &log, 0.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Distance 0");
}

TEST_F(ConnectionChecks, AProductConnectedToItselfIsRemoteButNotSizeChecked) {
  auto* a = Add(new VCircStraight(200, 1000));
  // Joins the straight's two ends to each other. They lie its whole length of 1000 apart, just
  // over the 999 asked for below.
  ASSERT_TRUE(a->ConnectWith(a, 0, 1));
  // Runs on the same log before the distance check and must leave it empty, so the one entry found
  // later comes from the distance check.
  EXPECT_TRUE(MvSystemResolver::ConnectedDimensionsOK(&table, &log));
  EXPECT_TRUE(log.empty());
  MvSystemResolver::CollectRemoteConnections(&table, &log, 999.0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].productId, a->GetId());
  EXPECT_EQ(log[0].otherProductId, a->GetId());
  EXPECT_EQ(log[0].text, "Distance 1000");
}

TEST_F(ConnectionChecks, OnlyFreeHardConnectableJointsAreUnconnected) {
  // Stays without a connection, yet no entry may name it.
  auto* chamber = Add(new VPlenumChamber(300, 500, 1000));
  auto* duct = Add(new VCircStraight(250, 1000));
  auto* opening = new VCircOpening();
  // A soft joint that is left free on the duct; with both of the duct's ends connected, an entry
  // for the duct could come from this opening alone.
  opening->hard = false;
  opening->dimension.Set(100);
  ASSERT_TRUE(duct->joints.Insert(opening, 5));
  auto* other = Add(new VCircStraight(250, 1000));
  // The run is other, duct, third straight. Taking other's joint 1 here and the third's joint 0 in
  // the next connection leaves other's joint 0 and the third's joint 1 free, which are the two
  // entries expected.
  ASSERT_TRUE(Connect(duct, 0, other, 1));
  ASSERT_TRUE(Connect(duct, 1, Add(new VCircStraight(250, 1000)), 0));
  MvSystemResolver::CollectUnconnectedObjects(&table, &log);
  ASSERT_EQ(log.size(), 2u) << "the two outer ends of the run only";
  for (const MvErrorLogEntry& entry : log) {
    EXPECT_NE(entry.productId, chamber->GetId());
    EXPECT_NE(entry.productId, duct->GetId());
    EXPECT_EQ(entry.kind, MvErrorLogEntry::kUnconnected);
    EXPECT_TRUE(entry.otherProductId.IsNull());
    EXPECT_TRUE(entry.text.empty());
  }
  EXPECT_EQ(log[0].productId, other->GetId());
  EXPECT_EQ(log[0].jointIndex, 0);

  // Log and table start over, so the entries counted below belong to the tee alone.
  log = MvErrorLog();
  table.Clear(true);
  auto* tee = Add(new VCircTee());
  MvSystemResolver::CollectUnconnectedObjects(&table, &log);
  ASSERT_EQ(log.size(), 3u) << "no duplicate test";
  // One entry per free joint, in joint order, although they share a product: entries 0, 1 and 2
  // name joints 0, 1 and 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log[static_cast<std::size_t>(i)].productId, tee->GetId());
    EXPECT_EQ(log[static_cast<std::size_t>(i)].jointIndex, i);
  }
}

// The text of a case decides what is expected: with none the check must answer true and log
// nothing, otherwise false with that text.
TEST_F(ConnectionChecks, MismatchedSizesAreNamedByBothSizeTexts) {
  const struct {
    const char* name;
    double twist;
    const char* text;  // none: the sizes match
  } cases[] = {
      {"rectangles alike", 0, nullptr},
      {"rectangles a quarter turned", 90, "500x300 with 500x300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table.Clear(true);
    log = MvErrorLog();
    MvProduct* a = Add(new VRectStraight(300, 500, 1000));
    MvProduct* b = Add(new VRectStraight(300, 500, 1000));
    MvSituation end = a->GetGlobalJointSituation(1);
    // Turns the end about its own axis, so the joints still meet in the same point and only their
    // orientation differs. At 90 degrees the 500 side of one lies along the 300 side of the other:
    // a mismatch although both size texts read 500x300.
    end.yAxis.rotateBy(DegToRad(c.twist), end.xAxis);
    ASSERT_TRUE(b->RotateToSituation(0, end, true));
    ASSERT_TRUE(a->ConnectWith(b, 1, 0));
    EXPECT_EQ(MvSystemResolver::ConnectedDimensionsOK(&table, &log), c.text == nullptr);
    // The log is optional; the answer must not depend on it.
    EXPECT_EQ(MvSystemResolver::ConnectedDimensionsOK(&table, nullptr), c.text == nullptr) << "without a log";
    if (c.text == nullptr) {
      EXPECT_TRUE(log.empty());
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, MvErrorLogEntry::kSizeMismatch);
    EXPECT_EQ(log[0].productId, a->GetId());
    EXPECT_EQ(log[0].jointIndex, 1);
    EXPECT_EQ(log[0].otherJointIndex, 0);
    EXPECT_EQ(log[0].text, c.text);
  }

  table.Clear(true);
  log = MvErrorLog();
  // For round ends the text names the diameters, the entry's own product first: 160, then 200.
  auto* small = Add(new VCircStraight(160, 1000));
  ASSERT_TRUE(Connect(small, 1, Add(new VCircStraight(200, 1000)), 0));
  EXPECT_FALSE(MvSystemResolver::ConnectedDimensionsOK(&table, &log));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "160 with 200");
  EXPECT_EQ(DimensionText(nullptr), "");
}

// A start symbol whose end, in place of the joint it makes itself, is circular.
class StartSymbolWithEnd : public VStartSymbol {
 public:
  explicit StartSymbolWithEnd(double diameter) {
    auto* end = new VCircFemale();
    end->dimension.Set(diameter);
    // The old joint has to go before the new one is put in at 0, so that the circular end is the
    // one tests reach as joint 0.
    joints.Delete(0);
    joints.Insert(end, 0);
  }
};

// Uses the catalogue workspace because the repair takes its fittings through a selector.
class ConnectionControl : public aerodux::test::SystemTableTest {
 protected:
  bool Control(MvProduct* product) {
    return MvSystemResolver::ControlProductConnections(product, &table, workspace.Selector(), &log);
  }
  MvErrorLog log;
};

// The sizes are 200 against 250, a step for which the next test gets a reducer. That nothing is
// inserted here is therefore due to the start symbol, not to a gap in the catalogue.
TEST_F(ConnectionControl, ASizeMismatchAtAStartSymbolIsLeftAlone) {
  MvProduct* duct = Make("VCircStraight", {{"diameter", 200}});
  MvProduct* start = Add(new StartSymbolWithEnd(250));
  ASSERT_TRUE(Connect(duct, 0, start, 0));
  // Counted after the connection is made, so a fitting added by the control would show as a
  // difference.
  const int before = Count();
  EXPECT_TRUE(Control(duct));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(duct->connections.GetAtJointIndex(0)->otherProductId, start->GetId());
}

TEST_F(ConnectionControl, ARepairableMismatchGetsItsReducerAndAnIrreparableOneStaysConnected) {
  MvProduct* duct = Make("VCircStraight", {{"diameter", 200}});
  // Gives the duct a system of its own, unlike the one set on the selector below, so that a
  // selector left at the duct's system would be noticed.
  duct->systemName = aerodux::test::kVentilationSystem;
  MvProduct* wide = Make("VCircStraight", {{"diameter", 250}});
  // No reducer of the catalogue leads from 1000 to 200.
  MvProduct* huge = Add(new VCircStraight(1000, 1000));
  // One call has to deal with both misfits: joint 0 meets 250, which can be reduced, and joint 1
  // meets 1000, which cannot.
  ASSERT_TRUE(Connect(duct, 0, wide, 1));
  ASSERT_TRUE(Connect(duct, 1, huge, 0));
  MvSelector* selector = workspace.Selector();
  // Marker values: the control may change series and system while it works but has to put both
  // back, even when a repair fails.
  selector->SetCurrent("Before");
  selector->SetSystem("SYS0");

  // One misfit left over is enough for false, though the other was repaired.
  EXPECT_FALSE(Control(duct)) << DescribeTable(table);
  EXPECT_EQ(selector->GetCurrent(), "Before");
  EXPECT_EQ(selector->GetSystem(), "SYS0");

  // The repaired connection leaves no entry; the log names just what still needs attention.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, MvErrorLogEntry::kUnrepairedSize);
  EXPECT_EQ(log[0].productId, duct->GetId());
  EXPECT_EQ(log[0].otherProductId, huge->GetId());
  EXPECT_TRUE(log[0].text.empty());
  // The entry's place is the duct's own joint 1, position and direction.
  EXPECT_TRUE(log[0].situation.origin.isEqualTo(duct->GetGlobalJointPosition(1)));
  EXPECT_TRUE(log[0].situation.xAxis.isEqualTo(duct->GetGlobalJointSituation(1).xAxis));

  const auto between = JoinedThrough(table, wide, 1, duct, 0);
  // No value would mean that the two ends are not joined at all, while an empty list would mean
  // that they meet directly; both have to be ruled out before the reducer is looked at.
  ASSERT_TRUE(between.has_value()) << DescribeTable(table);
  ASSERT_EQ(between->size(), 1u) << DescribeTable(table);
  EXPECT_EQ((*between)[0]->GetDimensionName(), "AXR 250-200");

  const MvProductConnection* kept = duct->connections.GetAtJointIndex(1);
  ASSERT_NE(kept, nullptr) << "the misfit is connected as before";
  EXPECT_EQ(kept->otherProductId, huge->GetId());
  EXPECT_EQ(kept->otherJointIndex, 0);
  // The connection is looked up from the other product too, since one restored on the duct's side
  // alone would pass the checks above.
  ASSERT_NE(huge->connections.GetAtJointIndex(0), nullptr);
  EXPECT_EQ(huge->connections.GetAtJointIndex(0)->otherProductId, duct->GetId());
}

}  // namespace
