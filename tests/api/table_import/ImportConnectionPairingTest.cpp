// Which record joint meets which: neighbour names re-keyed to the nearest joints and
// paired both ways, and the one record that keeps a reference to an existing product.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/ImportConnectionPairing.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "host/MvAcProductInterface.h"
#include "products/circular/VCircStraight.h"
#include "support/ProductEntities.h"

namespace {

using importtest::Fill;
using Resolved = std::map<std::int32_t, std::pair<std::string, std::int32_t>>;

class ImportPairing : public importtest::ImportTest {
 protected:
  MvImportRecord& At(std::size_t i) { return *import.records.at(i); }
  // Re-keying runs before pairing, so PairConnections works on entries already moved to the
  // nearest joint.
  void Pair(const std::string& fixture) {
    Fill(import, fixture);
    importtest::IndexByName(import);
    RebuildConnections(import);
    PairConnections(import);
  }
  MvTableImport import{&MvAcMain::Workspace()};
};

// A two-ended circular record along x from a to b.
std::string Duct(const char* name, int kind, double a, double b, const std::string& connections) {
  // Joint 0 sits at a facing -x and joint 1 at b facing +x, so ducts sharing an x value meet end
  // to end. The connections text is spliced in as it is and must be a JSON object from joint index
  // to neighbour name.
  return R"({"kind": )" + std::to_string(kind) + R"(, "name": ")" + name +
         R"(", "joints": [{"shape": "circular", "size": [200], "origin": [)" + std::to_string(a) +
         R"(, 0, 0], "x": [-1, 0, 0]}, {"shape": "circular", "size": [200], "origin": [)" + std::to_string(b) +
         R"(, 0, 0], "x": [1, 0, 0]}], "connections": )" + connections + "}";
}

// A names B, but B names nobody, so A's entry goes from both maps.
TEST_F(ImportPairing, ANeighbourThatDoesNotNameTheRecordBackIsDropped) {
  Pair(R"({"records": [)" + Duct("A", 1, 0, 1000, R"({"1": "B"})") + "," + Duct("B", 1, 1000, 2000, "{}") + "," +
       Duct("C", 1, 2000, 3000, R"({"0": "Z"})") + "]}");
  EXPECT_TRUE(At(0).connections.empty());
  EXPECT_TRUE(At(0).resolvedConnections.empty());
  EXPECT_TRUE(At(2).resolvedConnections.empty()) << "a name no record has";
}

// A lists B under joint 0, at x = 0, although B starts at x = 1000 where A's joint 1 is; the entry
// has to move from key 0 to key 1.
TEST_F(ImportPairing, ANeighbourIsKeptAtTheNearestJointAndPairedWithTheJointThatNamesItBack) {
  Pair(R"({"records": [)" + Duct("A", 1, 0, 1000, R"({"0": "B"})") + "," +
       Duct("B", 2, 1000, 2000, R"({"0": "A", "1": "C"})") + "," + Duct("C", 1, 2000, 3000, R"({"0": "B"})") + "]}");
  EXPECT_EQ(At(0).connections, (std::map<std::int32_t, std::string>{{1, "B"}}));
  // Own joint first, then the neighbour's name and joint: A's joint 1 meets B's joint 0 at x =
  // 1000.
  EXPECT_EQ(At(0).resolvedConnections, (Resolved{{1, {"B", 0}}}));
  EXPECT_EQ(At(1).resolvedConnections, (Resolved{{0, {"A", 1}}, {1, {"C", 0}}}));
  EXPECT_EQ(At(2).resolvedConnections, (Resolved{{0, {"B", 1}}}));
}

// Without RebuildConnections A still lists B under joint 0 when pairing starts. That joint is 1000
// from B's nearer end and joint 1 is 0 from it, hence key 1 in the result.
TEST_F(ImportPairing, PairingAloneMovesATwoEndedRecordToItsNearerEnd) {
  Fill(import, R"({"records": [)" + Duct("A", 1, 0, 1000, R"({"0": "B"})") + "," +
                   Duct("B", 1, 1000, 2000, R"({"0": "A"})") + "]}");
  importtest::IndexByName(import);
  PairConnections(import);
  EXPECT_EQ(At(0).resolvedConnections, (Resolved{{1, {"B", 0}}}));
}

// Kind 5 is exempt from re-keying: T's joint 1 touches B at x = 1000, yet the entry stays under
// joint 0.
TEST_F(ImportPairing, TapsKeepTheirConnectionsAsGiven) {
  Pair(R"({"records": [)" + Duct("T", 5, 0, 1000, R"({"0": "B"})") + "," +
       Duct("B", 1, 1000, 2000, R"({"0": "T"})") + "]}");
  EXPECT_EQ(At(0).connections, (std::map<std::int32_t, std::string>{{0, "B"}}));
}

// Both B records name A back, so the name alone cannot tell them apart; the earlier one is taken.
TEST_F(ImportPairing, ConnectionsNamingTwoRecordsOfOneNameReachTheFirst) {
  Pair(R"({"records": [)" + Duct("A", 1, 0, 1000, R"({"1": "B"})") + "," +
       Duct("B", 1, 1000, 2000, R"({"0": "A"})") + "," + Duct("B", 1, 5000, 6000, R"({"0": "A"})") + "]}");
  EXPECT_EQ(At(0).resolvedConnections, (Resolved{{1, {"B", 0}}}));
  EXPECT_EQ(import.FindRecord("B"), &At(1));
}

TEST(MvImportRecord, TheOtherHardJointOfATwoEndedRecord) {
  MvImportRecord record;
  std::int32_t other = 7;
  EXPECT_FALSE(record.OtherHardJoint(0, other));
  record.joints.Insert(new MvCircJoint);
  record.joints.Insert(new MvCircJoint);
  record.joints.Insert(new MvCircJoint);
  record.joints[1]->hard = false;
  // Joint 1 is not hard, so the search from joint 0 skips it and lands on 2.
  ASSERT_TRUE(record.OtherHardJoint(0, other));
  EXPECT_EQ(other, 2);
  ASSERT_TRUE(record.OtherHardJoint(2, other));
  EXPECT_EQ(other, 0);
  ASSERT_TRUE(record.OtherHardJoint(1, other)) << "any joint but the first gives the first";
  EXPECT_EQ(other, 0);
}

// Searches by value in a map from record joint to product joint. Product joint 1 stands under keys
// 0 and 3, and -1 under 2 and 4; the lowest key wins, giving 0 and 2.
TEST(FindRecordJoint, TheFirstRecordJointOfTheProductJoint) {
  const std::map<std::int32_t, std::int32_t> map{{0, 1}, {2, -1}, {3, 1}, {4, -1}};
  std::int32_t joint = 9;
  ASSERT_TRUE(FindRecordJoint(map, 1, joint));
  EXPECT_EQ(joint, 0);
  ASSERT_TRUE(FindRecordJoint(map, -1, joint));
  EXPECT_EQ(joint, 2);
  EXPECT_FALSE(FindRecordJoint(map, 5, joint));
}

class ImportReferences : public ImportPairing {
 protected:
  // A straight in the drawing with its first joint at the origin; its handle.
  std::string Existing() {
    auto* straight = new VCircStraight(200, 1000);
    return MvAcProductInterface::HandleToString(aerodux::test::AppendProduct(db, straight).handle());
  }
  // Appends a record with joint 0 at x and joint 1 at x + 1000. The list holds pointers, so
  // references from earlier calls stay usable as more records are added.
  MvImportRecord& Naming(const std::string& handle, double x, int joint = 0) {
    Fill(import, R"({"records": [)" + Duct("R", 1, x, x + 1000, "{}") + "]}");
    import.records.back()->existingHandle = handle;
    import.records.back()->existingJoint = joint;
    return *import.records.back();
  }
};

// The first three records lie 500, 10 and 10 from the product's joint. The jointless one starts
// right on it, but names joint 5 while having two joints, so its closeness does not count.
TEST_F(ImportReferences, OnlyTheRecordMeetingTheFirstJointNearestKeepsTheReference) {
  const std::string handle = Existing();
  // Read from the drawing, so the offsets below are relative to where the joint really is.
  const AcGePoint3d first = [&] {
    MvProductTable drawing;
    MvAcFillTableFromDatabase(&drawing, &db);
    MvProductTableIterator it(&drawing);
    return it.GetCurrentProduct()->GetGlobalJointPosition(0);
  }();
  MvImportRecord& far = Naming(handle, first.x + 500);
  MvImportRecord& near = Naming(handle, first.x + 10);
  MvImportRecord& tie = Naming(handle, first.x + 10);
  MvImportRecord& jointless = Naming(handle, first.x, 5);
  MvImportRecord& unknown = Naming("FFFFF", 0);
  ResolveExistingReferences(import);
  EXPECT_TRUE(far.existingHandle.empty());
  EXPECT_EQ(near.existingHandle, handle);
  EXPECT_TRUE(tie.existingHandle.empty()) << "on a tie the earlier record keeps it";
  EXPECT_TRUE(jointless.existingHandle.empty());
  EXPECT_EQ(unknown.existingHandle, "FFFFF") << "a handle that names nothing is left alone";
}

}  // namespace
