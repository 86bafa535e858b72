// The edge joiner over the test catalogue: the direct lengthening of coaxial straights,
// the reduction, one bend at the crossing of the end axes, the flexible duct to an air
// terminal, and DoJoin's order of tries. Every accepted try leaves a table that fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/terminal/VCircFlowPoint.h"
#include "selector/MvSelector.h"
#include "settings/FlexConnectionSetting.h"
#include "support/GeTolerance.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/JoinTables.h"
#include "system/join/JoinerAccess.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using aerodux::test::DescribeTable;
using aerodux::test::FaceEnds;
using aerodux::test::Loose;
using aerodux::test::JoinedThrough;
using aerodux::test::OpenEdges;
using aerodux::test::PutJoint;
using aerodux::test::ScopedSetting;

class EdgeJoin : public aerodux::test::SystemTableTest {
 protected:
  MvWorkspace* Workspace() { return &MvAcMain::Workspace(); }
  MvProduct* Straight(double diameter, double length = 1000) {
    MvProduct* straight = Make("VCircStraight", {{"diameter", diameter}});
    straight->SetLength(length);
    return straight;
  }
  MvProduct* RectStraight(double a, double b, double length = 1000) {
    MvProduct* straight = Make("VRectStraight", {{"a", a}, {"b", b}});
    straight->SetLength(length);
    return straight;
  }
  // The classes of the products present that the table did not hold before, by id.
  std::vector<std::string> Added(const std::set<MvProductId>& before) const {
    std::vector<std::string> classes;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (product != nullptr && !product->deleted && before.count(product->GetId()) == 0)
        classes.push_back(product->GetClassName());
    }
    return classes;
  }
  std::set<MvProductId> Ids() const { return aerodux::test::IdsOf(table); }
  // The product of the table that is not in before and of the class.
  MvProduct* AddedOf(const std::set<MvProductId>& before, const std::string& className) const {
    return aerodux::test::AddedOf(table, before, className);
  }
  // The one product present that the table did not hold before; null for none or more.
  MvProduct* OnlyAdded(const std::set<MvProductId>& before) const {
    MvProduct* found = nullptr;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (product->deleted || before.count(product->GetId()) != 0) continue;
      if (found != nullptr) return nullptr;
      found = product;
    }
    return found;
  }
  bool Fits() { return MvSystemResolver::HasCorrectFit(&table, nullptr, nullptr); }
  // The first straight's joint 1 at the origin facing +x; the second's joint 0 where the
  // second end axis (towards its free end) reaches the corner on +x at 1000, from the
  // direction that turns by the angle (degrees) in the xy plane.
  void CrossAt(MvProduct* a, MvProduct* b, double angle) {
    PutJoint(a, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    const double t = DegToRad(angle);
    const AcGeVector3d out(std::cos(t), std::sin(t), 0);
    const AcGePoint3d corner(1000, 0, 0);
    PutJoint(b, 0, corner + out * 1000, -out, AcGeVector3d(0, 0, 1).crossProduct(-out));
  }
};

// --- Direct.

TEST_F(EdgeJoin, CoaxialStraightsFacingEachOtherBecomeOne) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(3000, 0, 0));
  const AcGePoint3d far = b->GetGlobalJointPosition(1);
  // A saddle on the second straight's side.
  MvProduct* saddle = Make("VCircSaddle", {{"diameter", 200}, {"diameter3", 100}});
  saddle->situation = MvSituation(AcGePoint3d(3500, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  ASSERT_TRUE(b->ConnectToSide(saddle, 0)) << DescribeTable(table);
  // The join may replace the table's products: only ids are kept across it.
  const MvProductId aId = a->GetId(), bId = b->GetId(), saddleId = saddle->GetId();
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  ASSERT_TRUE(joiner.TryConnectDirectly()) << DescribeTable(table);
  MvProduct* first = table.GetProduct(aId);
  EXPECT_TRUE(first->GetGlobalJointPosition(1).isEqualTo(far, Loose(1e-6))) << DescribeTable(table);
  EXPECT_NEAR(first->GetLength(), 5000, 1e-6);
  EXPECT_TRUE(table.GetProduct(bId)->deleted);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(table.GetProduct(saddleId)->GetConnProduct(0, &table, record), first)
      << "the side opening moved onto the first\n"
      << DescribeTable(table);
  EXPECT_TRUE(Fits());
}

TEST_F(EdgeJoin, TheFirstIsConnectedToWhatTheSecondsFarEndMet) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  FaceEnds(a, 1, b, 0, AcGePoint3d(3000, 0, 0));
  MvProduct* bend = Make("VCircBend", {{"diameter1", 200}, {"angle", 90}});
  ASSERT_TRUE(aerodux::test::Connect(b, 1, bend, 0));
  const MvProductId aId = a->GetId(), bId = b->GetId(), bendId = bend->GetId();
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  ASSERT_TRUE(joiner.TryConnectDirectly()) << DescribeTable(table);
  MvProduct* first = table.GetProduct(aId);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(first->GetConnProduct(1, &table, record), table.GetProduct(bendId)) << DescribeTable(table);
  EXPECT_TRUE(table.GetProduct(bId)->deleted);
  EXPECT_TRUE(table.GetProduct(bId)->connections.size() == 0) << "its far end let go";
  EXPECT_TRUE(Fits());
}

TEST_F(EdgeJoin, EndsNotOppositeOrOfAnotherRangeAreNotJoinedDirectly) {
  // The second straight tilted by 1.5 degrees about its free end: the line between the
  // ends and the axes agree within the angle tolerance, the axes not within 0.01.
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  PutJoint(a, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  const double tilt = DegToRad(1.5);
  const AcGeVector3d back(-std::cos(tilt), std::sin(tilt), 0);
  PutJoint(b, 0, AcGePoint3d(3000, 0, 0), back, AcGeVector3d(0, 0, 1).crossProduct(back));
  const std::string before = DescribeTable(table);
  OpenEdges tilted(Workspace(), &table, a->GetId(), b->GetId(), 1, 0);
  EXPECT_FALSE(tilted.TryConnectDirectly());
  EXPECT_EQ(DescribeTable(table), before);

  // A transfer straight in front of a plain one: the direct try refuses the ranges, the
  // reduction check then joins the female end to the transfer end.
  MvProduct* plain = Straight(200);
  MvProduct* transfer = Make("VCircStraight", {{"diameter", 200}}, "Transfer");
  transfer->SetLength(1000);
  FaceEnds(plain, 1, transfer, 0, AcGePoint3d(0, 0, 0));
  for (MvProduct* p : {plain, transfer}) p->situation.origin += AcGeVector3d(0, 5000, 0);
  OpenEdges ranges(Workspace(), &table, plain->GetId(), transfer->GetId(), 1, 0);
  EXPECT_FALSE(ranges.TryConnectDirectly());
  const std::set<MvProductId> ids = Ids();
  EXPECT_TRUE(ranges.DoJoin(false)) << DescribeTable(table);
  EXPECT_EQ(Added(ids), std::vector<std::string>{"VCircSocketConnector"}) << DescribeTable(table);
  EXPECT_TRUE(Fits());
}

// --- Reducer.

TEST_F(EdgeJoin, CoaxialEndsOfTwoSizesAreJoinedThroughAReducer) {
  MvProduct* a = Straight(250);
  MvProduct* b = Straight(160);
  FaceEnds(a, 1, b, 0, AcGePoint3d(500, 0, 0));
  const MvProductId aId = a->GetId(), bId = b->GetId();
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  workspace.Selector()->SetCurrent("Vexa");
  const std::string before = DescribeTable(table);
  EXPECT_FALSE(joiner.TryConnectDirectly());
  EXPECT_FALSE(joiner.TryConnectWithOneBend(false, false));
  EXPECT_FALSE(joiner.TryConnectWithOneBend(true, false));
  EXPECT_EQ(DescribeTable(table), before);
  const std::set<MvProductId> ids = Ids();
  ASSERT_TRUE(joiner.TryConnectWithReducer(false, "")) << DescribeTable(table);
  EXPECT_EQ(Added(ids), (std::vector<std::string>{"VCircReducer", "VCircReducer"})) << "250-200, 200-160";
  EXPECT_EQ(workspace.Selector()->GetCurrent(), "Vexa") << "the range as before the try";
  EXPECT_TRUE(JoinedThrough(table, table.GetProduct(aId), 1, table.GetProduct(bId), 0));
  EXPECT_TRUE(Fits());
}

TEST_F(EdgeJoin, EndsThirtyDegreesApartFailTheReducersParallelTest) {
  MvProduct* a = Straight(250);
  MvProduct* b = Straight(160);
  CrossAt(a, b, 30);
  const std::string before = DescribeTable(table);
  OpenEdges joiner(Workspace(), &table, a->GetId(), b->GetId(), 1, 0);
  EXPECT_FALSE(joiner.TryConnectWithReducer(false, ""));
  EXPECT_EQ(DescribeTable(table), before);
}

// --- One bend.

TEST_F(EdgeJoin, AxesCrossingAtFortyFiveDegreesTakeOneBend) {
  MvProduct* a = Straight(200);
  MvProduct* b = Straight(200);
  CrossAt(a, b, 45);
  const std::set<MvProductId> ids = Ids();
  const MvProductId aId = a->GetId(), bId = b->GetId();
  OpenEdges joiner(Workspace(), &table, aId, bId, 1, 0);
  ASSERT_TRUE(joiner.TryConnectWithOneBend(false, false)) << DescribeTable(table);
  MvProduct* bend = AddedOf(ids, "VCircBend");
  ASSERT_NE(bend, nullptr) << DescribeTable(table);
  EXPECT_EQ(Added(ids).size(), 1u);
  EXPECT_NEAR(RadToDeg(bend->GetData("angle")), 45, 1e-9);
  EXPECT_TRUE(bend->GetCrossPoint().isEqualTo(AcGePoint3d(1000, 0, 0), Loose(1e-6)));
  EXPECT_TRUE(JoinedThrough(table, table.GetProduct(aId), 1, table.GetProduct(bId), 0));
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

TEST_F(EdgeJoin, RectangularBendsTakeTheExactAngleUpToNinetyOne) {
  const struct {
    double cross;
    bool joined;
    double angle;
  } cases[] = {{95, false, 0}, {50, true, 50}, {45.5, true, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cross);
    table.Clear(true);
    MvProduct* a = RectStraight(400, 200);
    MvProduct* b = RectStraight(400, 200);
    CrossAt(a, b, c.cross);
    const std::set<MvProductId> ids = Ids();
    OpenEdges joiner(Workspace(), &table, a->GetId(), b->GetId(), 1, 0);
    ASSERT_EQ(joiner.TryConnectWithOneBend(false, false), c.joined) << DescribeTable(table);
    if (!c.joined) continue;
    // Sharp bends are on after start-up; at 45.5 an offset reducer takes up the half
    // degree that the bend leaves.
    MvProduct* bend = AddedOf(ids, "VRectSharpBend");
    ASSERT_NE(bend, nullptr) << DescribeTable(table);
    EXPECT_NEAR(RadToDeg(bend->GetData("angle")), c.angle, 1e-9);
    EXPECT_TRUE(Fits()) << DescribeTable(table);
  }
}

// A rectangular bend as the first product: the copy gives it a straight, and where the
// new bend's joint lies on the bend's own end that straight goes again.
TEST_F(EdgeJoin, AStraightWithNoRoomIsDroppedForTheProductBehindIt) {
  MvProduct* probe = Make("VRectBend", {{"a", 400}, {"b", 200}, {"r", 100}, {"angle", DegToRad(90)}});
  const double leg = probe->GetGlobalJointPosition(0).distanceTo(probe->GetCrossPoint());
  table.Clear(true);
  MvProduct* elbow = Make("VRectBend", {{"a", 400}, {"b", 200}, {"r", 100}, {"angle", DegToRad(90)}});
  PutJoint(elbow, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  MvProduct* b = RectStraight(400, 200);
  // The corner one leg in front of the elbow's end, the second duct coming from +y.
  PutJoint(b, 0, AcGePoint3d(leg, 1000, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  const std::set<MvProductId> ids = Ids();
  const MvProductId elbowId = elbow->GetId();
  OpenEdges joiner(Workspace(), &table, elbowId, b->GetId(), 1, 0);
  ASSERT_TRUE(joiner.TryConnectWithOneBend(false, false)) << DescribeTable(table);
  MvProduct* bend = AddedOf(ids, "VRectSharpBend");
  ASSERT_NE(bend, nullptr) << DescribeTable(table);
  MvProductConnection* record = nullptr;
  EXPECT_EQ(bend->GetConnProduct(0, &table, record), table.GetProduct(elbowId)) << DescribeTable(table);
  int dropped = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* p = it.GetCurrentProduct();
    if (ids.count(p->GetId()) != 0 || p->GetClassName() != "VRectStraight") continue;
    EXPECT_TRUE(p->deleted) << DescribeTable(table);
    EXPECT_EQ(p->connections.size(), 0);
    ++dropped;
  }
  EXPECT_EQ(dropped, 1) << "the straight the copy put at the elbow";
  EXPECT_TRUE(Fits()) << DescribeTable(table);
}

// --- Flexible ducts: a Ø200 duct along x ending at the origin, the terminal's joint
// facing -y, 300 above the duct's line at x 500.

class FlexJoin : public EdgeJoin {
 protected:
  void SetUp() override {
    duct = Straight(200);
    PutJoint(duct, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    terminal = Add(new VCircFlowPoint(200, 0, 0));
    terminal->disciplineName = duct->disciplineName;
    terminal->systemName = duct->systemName;
    ductId = duct->GetId();
    terminalId = terminal->GetId();
  }
  void PlaceTerminal(double height) {
    PutJoint(terminal, 0, AcGePoint3d(500, height, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  }
  static FlexConnectionSetting Flex(int mode) {
    FlexConnectionSetting setting;
    setting.flexMode = mode;
    setting.maxFlexLength = 1000;
    return setting;
  }
  // A join or a restored table replaces the products: the tests name them by id after it.
  MvProduct* duct = nullptr;
  MvProduct* terminal = nullptr;
  MvProductId ductId{};
  MvProductId terminalId{};
};

TEST_F(FlexJoin, TheModeDecidesBetweenBendAndFlexibleDuct) {
  const struct {
    int mode;
    std::vector<std::string> added;
  } cases[] = {{2, {"VCircFlex"}}, {1, {"VCircBend", "VCircFlex"}}, {0, {}}};
  PlaceTerminal(300);
  const std::string before = DescribeTable(table);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    MvProductTable saved;
    saved.Set(&table);
    ScopedSetting<FlexConnectionSetting> flex(&MvProjectSettings::flexConnection, Flex(c.mode));
    const std::set<MvProductId> ids = Ids();
    OpenEdges joiner(Workspace(), &table, ductId, terminalId, 1, 0);
    EXPECT_EQ(joiner.TryConnectFlex(), !c.added.empty()) << DescribeTable(table);
    std::vector<std::string> added = Added(ids);
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, c.added) << DescribeTable(table);
    if (c.added.empty()) {
      EXPECT_EQ(DescribeTable(table), before);
      continue;
    }
    EXPECT_TRUE(Fits()) << DescribeTable(table);
    EXPECT_TRUE(table.GetProduct(terminalId)->keepUnadjusted);
    // A flexible duct alone marks both ends; with a bend only the terminal.
    EXPECT_EQ(table.GetProduct(ductId)->keepUnadjusted, c.mode == 2);
    table.Set(&saved);
  }
}

TEST_F(FlexJoin, ATerminalOutOfReachGetsNoFlexibleDuct) {
  PlaceTerminal(950);
  ScopedSetting<FlexConnectionSetting> flex(&MvProjectSettings::flexConnection, Flex(2));
  const std::string before = DescribeTable(table);
  OpenEdges joiner(Workspace(), &table, duct->GetId(), terminal->GetId(), 1, 0);
  EXPECT_FALSE(joiner.TryConnectFlex());
  EXPECT_EQ(DescribeTable(table), before);
}

}  // namespace
