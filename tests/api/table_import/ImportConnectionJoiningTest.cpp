// The joining of the import's products over fixture records and the system tests'
// catalogue: the passes, the choice of eccentric reducers, connector records and the
// straights merged across spigot connectors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/ImportConnectionJoining.h"
#include "api/table_import/ImportConnectionPairing.h"
#include "api/table_import/ImportDuctCreation.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "selector/MvWorkspace.h"
#include "support/GeTolerance.h"
#include "support/SystemWorkspace.h"

namespace {

using importtest::Fill;

// A two-ended circular record along x from a to b.
std::string Duct(const char* name, int kind, double diameter, double a, double b, const std::string& connections,
                 double y = 0.0) {
  // Writes a point on the duct's line; y moves the whole duct sideways, for tests that need two
  // axes apart. Joint 0 lies at a and faces -x, joint 1 lies at b and faces +x, so with a below b
  // both point outwards. The connections are raw JSON from joint number to the neighbour's name.
  const auto at = [&](double x) { return std::to_string(x) + ", " + std::to_string(y) + ", 0"; };
  return R"({"kind": )" + std::to_string(kind) + R"(, "name": ")" + name +
         R"(", "joints": [{"shape": "circular", "size": [)" + std::to_string(diameter) + R"(], "origin": [)" + at(a) +
         R"(], "x": [-1, 0, 0]}, {"shape": "circular", "size": [)" + std::to_string(diameter) + R"(], "origin": [)" +
         at(b) + R"(], "x": [1, 0, 0]}], "connections": )" + connections + "}";
}

class ImportJoining : public importtest::ImportTest {
 protected:
  // The records' products in the table, their names indexed and their connections
  // paired, as the run leaves them before the passes.
  void Prepare(const std::string& fixture) {
    // The steps build on each other: products first, then the names of all records, and only then
    // the connections, which refer to neighbours by name.
    Fill(import, fixture);
    for (MvImportRecord* record : import.records) {
      // A record without a product, such as a connector of kind 11, keeps a null id. Its name is
      // still indexed, because its neighbours point to it.
      if (MvProduct* product = CreateProduct(import, *record)) record->productId = import.table.AddProduct(product);
      import.recordsByName.emplace(record->name, record);
    }
    RebuildConnections(import);
    PairConnections(import);
    import.meter = std::make_unique<MvAcProgressMeter>();
    import.meter->Initialize("Solving", 1000, 100);
  }
  // i counts the fixture's records in their order, not the products or the ids of the table, so a
  // connector record takes up a number too.
  MvProduct* Product(std::size_t i) { return import.table.GetProduct(import.records.at(i)->productId); }
  int Count(bool (*kind)(MvProduct*)) {
    int count = 0;
    for (MvProductTableIterator it(&import.table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      // A deleted product stays in the table with its flag set, so without this test a removed
      // spigot connector would still be counted.
      if (product != nullptr && !product->deleted && kind(product)) ++count;
    }
    return count;
  }
  // Members are built in the order they are declared. This one must come before import, whose
  // initializer asks for the current workspace, and it is destroyed after import for the same
  // reason.
  const aerodux::test::SystemWorkspace workspace;
  MvTableImport import{&MvAcMain::Workspace()};
};

TEST_F(ImportJoining, JointToJointPassesJoinPairedJointsAndNeverTryAJointTwice) {
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, R"({"1": "B"})") + "," +
          Duct("B", 1, 200, 1000, 2000, R"({"0": "A"})") + "]}");
  // The second argument chooses between joint to joint (true) and side passes (false), the third
  // between straight records (true) and all the others (false).
  EXPECT_TRUE(SolveConnections(import, false, true)) << "a side pass";
  EXPECT_FALSE(Product(0)->connections.Find(1)) << "side passes leave joints that meet joints alone";
  EXPECT_TRUE(SolveConnections(import, true, true));
  ASSERT_TRUE(Product(0)->connections.Find(1)) << aerodux::test::DescribeTable(import.table);
  // The joints need not touch directly: the joining may put a product such as a spigot connector
  // between them, so the check follows the connection through it.
  EXPECT_TRUE(aerodux::test::JoinedThrough(import.table, Product(0), 1, Product(1), 0).has_value());
  // A tried joint is kept as a pair of product id and joint number, and a successful join marks
  // both ends.
  EXPECT_EQ(import.handledJoints.count({static_cast<std::int32_t>(import.records[0]->productId.Data()), 1}), 1u);
  EXPECT_EQ(import.handledJoints.count({static_cast<std::int32_t>(import.records[1]->productId.Data()), 0}), 1u);

  // Both sides are freed, so nothing but the marks can keep the next pass from joining them again.
  Product(0)->DisconnectAll(&import.table);
  Product(1)->DisconnectAll(&import.table);
  EXPECT_TRUE(SolveConnections(import, true, true));
  EXPECT_FALSE(Product(0)->connections.Find(1)) << "a tried joint is not tried again";
}

TEST_F(ImportJoining, AJointMarkedTriedIsLeftAlone) {
  // Only A's end is marked below. B is of kind 2 and not a straight record, so this pass over
  // straights does not reach the pair from B's unmarked end.
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, R"({"1": "B"})") + "," +
          Duct("B", 2, 200, 1000, 2000, R"({"0": "A"})") + "]}");
  import.handledJoints.insert({static_cast<std::int32_t>(import.records[0]->productId.Data()), 1});
  EXPECT_TRUE(SolveConnections(import, true, true));
  EXPECT_FALSE(Product(0)->connections.Find(1));
}

TEST_F(ImportJoining, PassesOverStraightsOnlyOrTheOthersOnly) {
  // B is a straight with branches: kind 6, not a straight record.
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, R"({"1": "B"})") + "," +
          R"({"kind": 6, "name": "B", "joints": [
              {"shape": "circular", "size": [200], "origin": [1000, 0, 0], "x": [-1, 0, 0]},
              {"shape": "circular", "size": [200], "origin": [2000, 0, 0], "x": [1, 0, 0]},
              {"shape": "circular", "size": [125], "origin": [1500, 100, 0], "x": [0, 1, 0]}],
              "connections": {"0": "A"}}]})");
  ASSERT_NE(Product(1), nullptr);
  import.handledJoints.insert({static_cast<std::int32_t>(import.records[0]->productId.Data()), 1});
  EXPECT_TRUE(SolveConnections(import, true, true)) << "A's joint is taken as tried; B is no straight record";
  EXPECT_FALSE(Product(1)->connections.Find(0));
  // The pass over the other records starts from B, whose joint is unmarked, and joins it although
  // A's end is marked: the mark counts for the joint a pass starts from, not for its partner.
  EXPECT_TRUE(SolveConnections(import, true, false));
  EXPECT_TRUE(Product(1)->connections.Find(0));
}

TEST_F(ImportJoining, ASideJointIsJoinedByASaddleInASidePassOnly) {
  Prepare(std::string(R"({"records": [)") + R"({"kind": 6, "name": "M", "joints": [
              {"shape": "circular", "size": [250], "origin": [0, 0, 0], "x": [-1, 0, 0]},
              {"shape": "circular", "size": [250], "origin": [2000, 0, 0], "x": [1, 0, 0]},
              {"shape": "circular", "size": [125], "origin": [1000, 125, 0], "x": [0, 1, 0]}],
              "connections": {"2": "B"}},)" +
          R"({"kind": 1, "name": "B", "joints": [
              {"shape": "circular", "size": [125], "origin": [1000, 125, 0], "x": [0, -1, 0]},
              {"shape": "circular", "size": [125], "origin": [1000, 1125, 0], "x": [0, 1, 0]}],
              "connections": {"0": "M"}}]})");
  // Joint 2 lies at y = 125, on the wall of the 250 duct, and faces away from its axis. It is
  // mapped as a side joint and not to a joint of the product, which is what sets it apart in the
  // passes.
  ASSERT_EQ(import.records[0]->jointMap.at(2), MvImportRecord::kSideJoint);
  EXPECT_TRUE(SolveConnections(import, true, true));
  EXPECT_TRUE(SolveConnections(import, true, false));
  EXPECT_FALSE(Product(1)->connections.Find(0));
  // The joint to joint passes must not mark what they leave alone, or the side pass that follows
  // would skip it as already tried.
  EXPECT_TRUE(import.handledJoints.empty());

  EXPECT_TRUE(SolveConnections(import, false, true));
  ASSERT_TRUE(Product(1)->connections.Find(0)) << aerodux::test::DescribeTable(import.table);
  MvProductConnection* connection = nullptr;
  // B's neighbour is the saddle put between it and M, not M itself.
  MvProduct* saddle = Product(1)->GetConnProduct(0, &import.table, connection);
  ASSERT_NE(saddle, nullptr);
  EXPECT_NE(saddle->GetClassName().find("Saddle"), std::string::npos) << saddle->GetClassName();
  // The mark is set on the branch's joint, from which the side pass started.
  EXPECT_EQ(import.handledJoints.count({static_cast<std::int32_t>(import.records[1]->productId.Data()), 0}), 1u);
}

// A main straight M, a tap record T on its side and the branch straight B that T joins
// into it.
std::string TapSystem() {
  // M has a diameter of 200, so y = 100 lies on its wall. Both joints of T are at that same point
  // and face opposite ways, one into M and one towards B, which starts there too. T is record 1
  // and B record 2.
  return std::string(R"({"records": [)") + Duct("M", 1, 200, 0, 2000, "{}") + "," +
         R"({"kind": 5, "name": "T", "joints": [
              {"shape": "circular", "size": [160], "origin": [1000, 100, 0], "x": [0, -1, 0]},
              {"shape": "circular", "size": [160], "origin": [1000, 100, 0], "x": [0, 1, 0]}],
              "connections": {"0": "M", "1": "B"}},)" +
         R"({"kind": 1, "name": "B", "joints": [
              {"shape": "circular", "size": [160], "origin": [1000, 100, 0], "x": [0, -1, 0]},
              {"shape": "circular", "size": [160], "origin": [1000, 1100, 0], "x": [0, 1, 0]}],
              "connections": {"0": "T"}}]})";
}

TEST_F(ImportJoining, ATapRecordJoinsItsBranchIntoTheSideOfItsMain) {
  Prepare(TapSystem());
  // M does not name T, so the pairing gave T nothing at its first end; here it names
  // M's record joint 0, which M's joint map holds.
  import.records[1]->resolvedConnections.emplace(0, std::make_pair(std::string("M"), 0));
  JoinTapRecords(import);
  EXPECT_TRUE(import.records[1]->used);
  // Record 2 is B: the tap record itself is only used up, and the connection appears on the
  // branch.
  ASSERT_TRUE(Product(2)->connections.Find(0)) << aerodux::test::DescribeTable(import.table);
}

TEST_F(ImportJoining, ATapWhoseMainDoesNotMapTheNamedJointIsSkipped) {
  Prepare(TapSystem());
  // 5 is a joint that M's joint map does not hold, and -1 stands for no entry at all for T's first
  // end. Both rounds share one import, since a skipped tap changes nothing and stays unused.
  for (const std::int32_t named : {5, -1}) {
    import.records[1]->resolvedConnections.clear();
    if (named >= 0) import.records[1]->resolvedConnections.emplace(0, std::make_pair(std::string("M"), named));
    JoinTapRecords(import);
    EXPECT_FALSE(import.records[1]->used) << named;
    EXPECT_FALSE(Product(2)->connections.Find(0)) << named;
  }
}

// The diameters of the two ducts and the distance of their axes along y; eccentric tells whether
// such a reducer is expected between them.
struct EccentricCase {
  double first;
  double second;
  double across;
  bool eccentric;
};

class ImportEccentric : public ImportJoining, public ::testing::WithParamInterface<EccentricCase> {};

TEST_P(ImportEccentric, EccentricReducersWhereTheCentresLieApartByMoreThanAQuarterOfTheDifference) {
  const EccentricCase& c = GetParam();
  // B starts 400 beyond A's end, which leaves room for a reducer. No connections are named,
  // because the test joins the two joints directly.
  Prepare(R"({"records": [)" + Duct("A", 1, c.first, 0, 1000, "{}") + "," +
          Duct("B", 1, c.second, 1400, 2400, "{}", c.across) + "]}");
  ASSERT_TRUE(ConnectJoints(import, &import.table, import.workspace->GetSelector(), import.records[0]->productId,
                            import.records[1]->productId, 1, 0))
      << aerodux::test::DescribeTable(import.table);
  const int eccentric = Count([](MvProduct* p) { return MvClassFamily::Cast<VCircExcReducer>(p) != nullptr; });
  EXPECT_EQ(eccentric > 0, c.eccentric) << aerodux::test::DescribeTable(import.table);
}

// From 200 to 160 the difference is 40 and its quarter 10, so axes 15 apart need an eccentric
// reducer and axes 5 apart do not. From 160 to 160.8 the limit is 0.2, and the axes coincide.
INSTANTIATE_TEST_SUITE_P(Centres, ImportEccentric,
                         ::testing::Values(EccentricCase{160, 160.8, 0, false},
                                           EccentricCase{200, 160, 15, true}, EccentricCase{200, 160, 5, false}));

TEST_F(ImportJoining, AConnectorRecordJoinsItsNeighboursAndIsUsed) {
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, R"({"1": "C"})") + "," +
          Duct("C", 11, 200, 1000, 1100, R"({"0": "A", "1": "B"})") + "," +
          Duct("B", 1, 200, 1100, 2000, R"({"0": "C"})") + "]}");
  // A connector of kind 11 gets no product of its own; it only tells which joints belong together.
  EXPECT_TRUE(import.records[1]->productId.IsNull());
  JoinConnectorRecords(import);
  EXPECT_TRUE(import.records[1]->used);
  // A ends at 1000 and B starts at 1100, so the join has to bridge the connector's length. B is
  // record 2, since the connector takes number 1.
  EXPECT_TRUE(aerodux::test::JoinedThrough(import.table, Product(0), 1, Product(2), 0).has_value())
      << aerodux::test::DescribeTable(import.table);
}

TEST_F(ImportJoining, StraightsJoinedByAMaleSpigotConnectorBecomeOne) {
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, R"({"1": "B"})") + "," +
          Duct("B", 1, 200, 1000, 2000, R"({"0": "A", "1": "D"})") + "," +
          Duct("D", 1, 200, 2000, 3000, R"({"0": "B"})") + "]}");
  // Only A and B are joined here. D is connected by hand below, so that exactly one spigot
  // connector exists for the merge to find.
  ASSERT_TRUE(ConnectJoints(import, &import.table, import.workspace->GetSelector(), import.records[0]->productId,
                            import.records[1]->productId, 1, 0));
  ASSERT_EQ(Count([](MvProduct* p) { return MvClassFamily::Cast<VCircSpigotConnector>(p) != nullptr; }), 1)
      << aerodux::test::DescribeTable(import.table);
  MvProduct* far = Product(2);
  ASSERT_NE(far, nullptr);
  far->ClearConnections();
  // B's far end meets the next product, and B carries a tap opening.
  Product(1)->ConnectWith(far, 1, 0);
  // ConnectWith records the connection on the product it is called on, so each side needs its own
  // call.
  far->ConnectWith(Product(1), 0, 1);
  // Taken before the merge, which deletes B; A must reach exactly this point afterwards.
  const AcGePoint3d farEnd = Product(1)->GetGlobalJointPosition(1);
  auto* opening = new MvCircJoint;
  // A joint that is not hard is how the later loop tells a tap opening from the ends of a duct.
  opening->hard = false;
  // The place is in B's own coordinates: 100 off the axis, which is the radius of the 200 duct,
  // and facing straight away from it.
  opening->situation = MvSituation(AcGePoint3d(500, 0, 100), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  static_cast<MvCircDim*>(opening->GetDimension())->Set(100);
  Product(1)->joints.Insert(opening);
  // The entry with the highest number is the opening just inserted. Its place is kept in global
  // coordinates, because its number and local place may differ once it belongs to A.
  const AcGePoint3d tapAt = Product(1)->GetGlobalJointPosition(Product(1)->joints.GetEntries().rbegin()->first);

  MergeStraightsAtSpigotConnectors(import);
  EXPECT_TRUE(Product(1)->deleted);
  EXPECT_EQ(Count([](MvProduct* p) { return MvClassFamily::Cast<VCircSpigotConnector>(p) != nullptr; }), 0);
  EXPECT_TRUE(Product(0)->GetGlobalJointPosition(1).isEqualTo(farEnd));
  MvProductConnection* connection = nullptr;
  EXPECT_EQ(Product(0)->GetConnProduct(1, &import.table, connection), far) << "A takes B's far connection";
  int taps = 0;
  for (const auto& [index, joint] : Product(0)->joints.GetEntries()) {
    if (joint != nullptr && !joint->IsHard()) {
      ++taps;
      // A has grown and the opening has a new owner, but in the drawing it must stay where it was.
      EXPECT_TRUE(Product(0)->GetGlobalJointPosition(index).isEqualTo(tapAt, aerodux::test::Loose(1e-6)));
    }
  }
  EXPECT_EQ(taps, 1) << "B's tap moves onto A";
}

TEST_F(ImportJoining, ASpigotConnectorBetweenAStraightAndABendIsRemovedAndLeavesThemApart) {
  Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, "{}") + "]}");
  auto* bend = new VCircBend;
  auto* spigot = new VCircSpigotConnector(200, 100);
  const MvProductId spigotId = import.table.AddProduct(spigot);
  // Only the bend gets a record here; the spigot connector is in the table without one.
  auto* record = new MvImportRecord;
  record->productId = import.table.AddProduct(bend);
  import.AddRecord(record);
  ASSERT_TRUE(aerodux::test::Connect(Product(0), 1, spigot, 0));
  ASSERT_TRUE(aerodux::test::Connect(spigot, 1, bend, 0));
  // A bend cannot be absorbed into a straight, so nothing is merged: the connector goes, and both
  // neighbours stay in the table with their joints free.
  MergeStraightsAtSpigotConnectors(import);
  EXPECT_TRUE(import.table.GetProduct(spigotId)->deleted);
  EXPECT_FALSE(Product(0)->connections.Find(1));
  EXPECT_FALSE(bend->connections.Find(0));
  EXPECT_FALSE(bend->deleted);
  EXPECT_FALSE(Product(0)->deleted);
}

// A's joint 1 connected to B's joint 0, B's joint 0 lying at the point.
class ImportAdjustedPair : public ImportJoining {
 protected:
  // Both ducts are created on the same stretch, then B is moved so that its joint 0 lies at the
  // given point and faces A. The connections are entered afterwards and move nothing, so any gap
  // is left for the adjustment to deal with.
  void Lay(const AcGePoint3d& at) {
    Prepare(R"({"records": [)" + Duct("A", 1, 200, 0, 1000, "{}") + "," + Duct("B", 1, 200, 0, 1000, "{}") + "]}");
    a = Product(0);
    b = Product(1);
    ASSERT_TRUE(aerodux::test::PutJoint(b, 0, at, AcGeVector3d(-1, 0, 0)));
    a->ConnectWith(b, 1, 0);
    b->ConnectWith(a, 0, 1);
  }
  MvProduct* a = nullptr;
  MvProduct* b = nullptr;
};

TEST_F(ImportAdjustedPair, AShiftAlongTheJointAxisIsKept) {
  // A's joint 1 is at 1000, so B's joint is 100 too far along the axis and on it otherwise.
  Lay(AcGePoint3d(1100, 0, 0));
  AdjustConnectedPair(&import.table, a, b, 1, 0);
  // B is the one that moves, back by 100 to A's end, and the connection survives on both sides.
  EXPECT_TRUE(b->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(1000, 0, 0), aerodux::test::Loose(1e-6)));
  EXPECT_TRUE(a->connections.Find(1));
  EXPECT_TRUE(b->connections.Find(0));
}

TEST_F(ImportAdjustedPair, AShiftAcrossTheAxisIsUndoneAndThePairDisconnected) {
  // Besides the 100 along the axis, B now lies 50 beside it.
  Lay(AcGePoint3d(1100, 50, 0));
  AdjustConnectedPair(&import.table, a, b, 1, 0);
  // B returns to its full starting place: the 100 along the axis is given up as well, not only the
  // 50 across.
  EXPECT_TRUE(b->GetGlobalJointPosition(0).isEqualTo(AcGePoint3d(1100, 50, 0), aerodux::test::Loose(1e-6)));
  // Both sides have to be released, as each product keeps its own entry for the connection.
  EXPECT_FALSE(a->connections.Find(1));
  EXPECT_FALSE(b->connections.Find(0));
}

}  // namespace
