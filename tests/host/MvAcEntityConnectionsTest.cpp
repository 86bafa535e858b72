// The entity's connection members: joining two entities, dropping connections whose
// entity is gone, re-pointing a connection and showing the connections on screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "EntityTestSupport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdGrDraw.h"

namespace {

class EntityConnections : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClasses(); }
  EntityConnections() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // This runs before the member db is destroyed, so the host services are not left pointing at a
  // dead database. The temporary vectors are global and would otherwise be counted by a later
  // test.
  ~EntityConnections() override {
    acedClearTemporaryVectors();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // A duct at x with no connection (joints 0, 1 hard, 2 soft).
  AcDbObjectId Duct(double x) { return hosttest::AppendProduct(db, hosttest::NewTestProduct(x)); }
  static std::string HandleOf(AcDbObjectId id) { return MvAcProductInterface::HandleToString(id.handle()); }
  // A connection of the entity's product at joint to the handle text.
  static void Connect(AcDbObjectId id, int joint, const std::string& handle, const std::string& source = "") {
    // The record is written on one side only; the other entity's list stays as it is. A test can
    // thus use a handle that no object has, or name a source drawing, which makes the connection
    // foreign.
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
    auto* record = new MvProductConnection;
    record->jointIndex = joint;
    record->otherHandle.text = handle;
    record->otherHandle.source = source;
    entity->GetProduct()->connections.Append(record);
    entity->close();
  }
  static MvProductConnectionPList ConnectionsOf(AcDbObjectId id) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead, true);
    // The list is copied so that it can be examined after the entity is closed.
    MvProductConnectionPList list = entity->GetProduct()->connections;
    entity->close();
    return list;
  }
  static bool IsHighlighted(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    const bool on = entity->isHighlighted();
    entity->close();
    return on;
  }

  AcDbDatabase db;
};

TEST_F(EntityConnections, ConnectWithJoinsBothSidesWithSwappedJointsOnce) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
  MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
  EXPECT_TRUE(first->ConnectWith(second, 1, 0));
  EXPECT_FALSE(first->ConnectWith(second, 1, 0)) << "the joints are connected now";
  MvAcEntity lonely;  // holds no product
  EXPECT_FALSE(first->ConnectWith(&lonely, 0, 0));
  EXPECT_FALSE(lonely.RemoveConnection(0));
  const MvProductId secondId = second->GetProductId();
  const MvProductId firstId = first->GetProductId();
  // Both have to be closed here, because ConnectionsOf opens them again for read, which fails
  // while an object is open for write. The ids are taken before that, while the pointers may still
  // be used.
  second->close();
  first->close();

  const MvProductConnectionPList ofA = ConnectionsOf(a);
  const MvProductConnectionPList ofB = ConnectionsOf(b);
  ASSERT_EQ(ofA.size(), 1);
  ASSERT_EQ(ofB.size(), 1);
  EXPECT_EQ(ofA.GetAt(0)->jointIndex, 1);
  EXPECT_EQ(ofA.GetAt(0)->otherJointIndex, 0);
  EXPECT_EQ(ofA.GetAt(0)->otherProductId, secondId);
  EXPECT_EQ(ofB.GetAt(0)->jointIndex, 0);
  EXPECT_EQ(ofB.GetAt(0)->otherJointIndex, 1);
  EXPECT_EQ(ofB.GetAt(0)->otherProductId, firstId);
}

TEST_F(EntityConnections, UnreferencedConnectionsGoForeignOnesStayAndFreedSoftJointsArePurged) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId live = Duct(1000);
  const AcDbObjectId erased = Duct(2000);
  // Joints 0 and 3 are to keep their connections. Joint 2 leads to the object erased below and
  // joint 1 to a handle that no object has. Joint 3 carries the erased object's handle text too,
  // but as a handle of another drawing, so what happened in this database says nothing about it.
  Connect(a, 0, HandleOf(live));
  Connect(a, 2, HandleOf(erased));
  Connect(a, 1, "FFFFF");
  Connect(a, 3, HandleOf(erased), "xref.dwg");  // foreign: another drawing's handle
  AcDbEntity* gone = nullptr;
  acdbOpenObject(gone, erased, AcDb::kForWrite);
  gone->erase();
  gone->close();

  // Both passes work on the same entity. The first drops two connections and leaves joint 2 in
  // place. The second finds none to drop and still removes the joint, so purging does not depend
  // on a connection having gone in the same call.
  for (const bool purge : {false, true}) {
    MvAcEntity* entity = OpenMvAcEntity(a, AcDb::kForWrite);
    entity->RemoveUnreferencedConnections(purge);
    const MvProduct* product = entity->GetProduct();
    ASSERT_EQ(product->connections.size(), 2);
    EXPECT_EQ(product->connections.GetAt(0)->jointIndex, 0);
    EXPECT_TRUE(product->connections.GetAt(1)->IsForeign());
    EXPECT_EQ(product->joints[2u] != nullptr, !purge) << "the soft joint freed by the erased entity";
    entity->close();
  }
}

TEST_F(EntityConnections, UpdateConnectionPastTheEndChangesNothingAndClosesTheOther) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  const AcDbObjectId c = Duct(2000);
  Connect(a, 1, HandleOf(b));
  MvAcEntity* entity = OpenMvAcEntity(a, AcDb::kForWrite);
  // The list has one connection, so index 1 is the first one past the end.
  entity->UpdateConnection(c, 1);
  EXPECT_EQ(entity->GetProduct()->connections.GetAt(0)->otherHandle.text, HandleOf(b));
  MvAcEntity* other = OpenMvAcEntity(c, AcDb::kForWrite);
  ASSERT_NE(other, nullptr) << "the other entity was closed again";
  other->close();
  entity->UpdateConnection(c, 0);
  EXPECT_EQ(entity->GetProduct()->connections.GetAt(0)->otherHandle.text, HandleOf(c));
  std::set<AcDbObjectId> ids;
  // The ids are found from the connections' handles, so the set shows that the new text leads to c
  // and that b is no longer reached.
  entity->GetConnectionIds(ids);
  EXPECT_EQ(ids, (std::set<AcDbObjectId>{c}));
  entity->close();
}

TEST_F(EntityConnections, HighlightingDrawsAVectorPerConnectionAndUnhighlightingClearsIt) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  const AcDbObjectId c = Duct(2000);
  MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
  for (const AcDbObjectId& id : {b, c}) {
    MvAcEntity* other = OpenMvAcEntity(id, AcDb::kForWrite);
    // b is joined first, at joint 1, and c second, at joint 0. The order of the connections
    // decides the order of the vectors checked below.
    ASSERT_TRUE(first->ConnectWith(other, id == b ? 1 : 0, 0));
    other->close();
  }
  first->close();
  Connect(a, 2, HandleOf(b), "xref.dwg");

  MvAcEntity* entity = OpenMvAcEntity(a, AcDb::kForRead);
  entity->HighlightConnections(true);
  EXPECT_TRUE(IsHighlighted(b));
  EXPECT_TRUE(IsHighlighted(c));
  entity->HighlightConnections(false);
  EXPECT_FALSE(IsHighlighted(b));
  EXPECT_FALSE(IsHighlighted(c));
  const MvProduct* product = entity->GetProduct();
  const AcGePoint3d joint1 = product->GetGlobalJointPosition(1);
  entity->close();

  // Each call adds one vector for b and one for c: two of color 2 from the first call and two of
  // color 0 from the second, which goes over the same lines and removes no entry. So vectors 0 and
  // 2 belong to b, 1 and 3 to c.
  const std::vector<AcEdTemporaryVector>& vectors = acedTemporaryVectors();
  ASSERT_EQ(vectors.size(), 4u) << "none for the foreign connection";
  EXPECT_EQ(vectors[0].color, 2);
  EXPECT_EQ(vectors[1].color, 2);
  EXPECT_EQ(vectors[2].color, 0);
  EXPECT_EQ(vectors[3].color, 0);
  EXPECT_FALSE(vectors[0].highlighted);
  EXPECT_TRUE(vectors[0].from.isEqualTo(joint1));
  EXPECT_TRUE(vectors[2].to.isEqualTo(vectors[0].to));
}

}  // namespace
