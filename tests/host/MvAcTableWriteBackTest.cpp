// Temporary product tables and the drawing: writing a table back into the drawing,
// filling a table from model space and collecting connected products.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcTableWriteBack.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircXTee.h"
#include "products/equipment/VAirHandler.h"

namespace {

// Tests the traffic between a drawing's entities and an MvProductTable in both directions: a table
// is written back to the drawing, or filled from model space or along the connections between
// products. The handle text in a product ties it to its entity; a null handle marks a new product.
// The suite registers the product and entity classes once, before any product is made, and each
// test works on its own drawing, set as the working database.
class TableWriteBack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    hosttest::RegisterClasses();
  }
  TableWriteBack() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~TableWriteBack() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  static std::string HandleOf(AcDbObjectId id) { return MvAcProductInterface::HandleToString(id.handle()); }
  AcDbObjectId Add(MvProduct* product) { return hosttest::AppendProduct(db, product); }
  AcDbObjectId Duct(double x) { return Add(hosttest::NewTestProduct(x)); }
  // The table's copy of the entity's product.
  static MvProduct* CopyInto(MvProductTable& table, AcDbObjectId id) {
    // The table keeps this very pointer, so a change made through the returned copy is a change to
    // the table's product. The drawing sees it only after a write-back.
    MvProduct* copy = CopyEntityProduct(id);
    table.AddProduct(copy);
    return copy;
  }
  // The table's products in ascending id.
  static std::vector<MvProduct*> InOrder(const MvProductTable& table) {
    std::vector<MvProduct*> products;
    for (const MvProductId& id : table.IdsInOrder()) products.push_back(table.GetProduct(id));
    return products;
  }
  // The ids come in the order the entities were appended, so the last is the newest. Erased
  // entities are listed too.
  static std::vector<AcDbObjectId> ModelSpace(AcDbDatabase& database) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    database.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    return ids;
  }
  // Joins two entities' products joint to joint, both ways.
  static void Join(AcDbObjectId a, int ja, AcDbObjectId b, int jb) {
    MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
    MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
    ASSERT_TRUE(first->ConnectWith(second, ja, jb));
    second->close();
    first->close();
  }

  AcDbDatabase db;
};

TEST_F(TableWriteBack, NewProductsMakeEntitiesUnlessMarkedAndIdsFollowTheTable) {
  const AcDbObjectId kept = Duct(0);
  const AcDbObjectId doomed = Duct(1000);
  // Holds five cases: a new product, a new one marked deleted, a changed copy, a copy marked
  // deleted, and one with an unknown handle. They should give a new entity, nothing, an update, an
  // erasure and nothing.
  MvProductTable table;
  table.AddProduct(hosttest::NewTestProduct(2000));
  MvProduct* unwanted = hosttest::NewTestProduct(3000);
  unwanted->deleted = true;
  table.AddProduct(unwanted);
  CopyInto(table, kept)->designFlow = 0.5;
  CopyInto(table, doomed)->deleted = true;
  MvProduct* stranger = hosttest::NewTestProduct(4000);
  stranger->handle.text = "FFFFF";  // a handle the drawing does not hold
  table.AddProduct(stranger);
  const size_t before = ModelSpace(db).size();

  AcDbObjectIdArray ids;
  UpdateEntitiesFromTable(&table, &db, false, &ids);

  const std::vector<AcDbObjectId> after = ModelSpace(db);
  // Two entities before and three after, although one of them is now erased, because the list
  // counts erased ones.
  ASSERT_EQ(after.size(), before + 1) << "one entity for the one new product not marked";
  const AcDbObjectId made = after.back();
  // Built by walking the table in ascending id, the order the returned ids must have. The product
  // with the unknown handle matches no branch and adds no id, while the erased entity's id is
  // still expected.
  std::vector<AcDbObjectId> expected;
  for (MvProduct* product : InOrder(table)) {
    if (product == unwanted) {
      EXPECT_TRUE(product->handle.IsNull());
    } else if (product->handle.text == HandleOf(made)) {
      expected.push_back(made);
    } else if (product->handle.text == HandleOf(kept)) {
      expected.push_back(kept);
    } else if (product->handle.text == HandleOf(doomed)) {
      expected.push_back(doomed);
    }
  }
  EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), expected);
  EXPECT_TRUE(doomed.isErased());
  MvAcEntity* entity = nullptr;
  // OpenProduct leaves the entity open, and the product belongs to it, so the entity is closed
  // only after the product has been read.
  MvProduct* product = OpenProduct(kept, entity, AcDb::kForRead);
  ASSERT_NE(product, nullptr);
  EXPECT_DOUBLE_EQ(product->designFlow, 0.5);
  entity->close();
}

// New products become entities in the order they were added to the table, whatever the
// shape of its tree (seven ids in a row are held as 4, 2, 1, 3, 6, 5, 7).
TEST_F(TableWriteBack, NewEntitiesTakeTheirHandlesInAscendingId) {
  MvProductTable table;
  std::vector<MvProduct*> added;
  for (int i = 0; i < 7; ++i) {
    added.push_back(hosttest::NewTestProduct(1000.0 * i));
    table.AddProduct(added.back());
  }
  UpdateEntitiesFromTable(&table, &db, false);
  const std::vector<AcDbObjectId> after = ModelSpace(db);
  ASSERT_EQ(after.size(), added.size());
  // The write-back puts the new handle into the table's product. A walk from the root of the tree
  // would make the fourth product, at 3000, the first entity, and this would fail at 0.
  for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(added[i]->handle.text, HandleOf(after[i])) << i;
}

TEST_F(TableWriteBack, AProductOfAnotherClassTakesThePlaceAndBecomesCurrent) {
  ASSERT_NE(VCircXTee::Desc(), nullptr);
  const AcDbObjectId tee = Add(new VCircTee);
  MvAcEntity* entity = OpenMvAcEntity(tee, AcDb::kForRead);
  const MvProductId globalId = entity->GetProductId();
  entity->close();
  const std::string handle = HandleOf(tee);

  MvProductTable table;
  auto* cross = new VCircXTee;
  // With the tee's handle the cross counts as the new content of that entity; without it, it would
  // become an entity of its own.
  cross->handle.text = handle;
  table.AddProduct(cross);
  UpdateEntitiesFromTable(&table, &db, true);

  entity = OpenMvAcEntity(tee, AcDb::kForRead);
  ASSERT_NE(entity, nullptr);
  // The class of the product changes, but the entity keeps its global product id and its handle,
  // so references to either still lead to it.
  EXPECT_EQ(entity->GetProductId(), globalId);
  EXPECT_EQ(HandleOf(entity->objectId()), handle);
  EXPECT_TRUE(entity->isHighlighted());
  MvProduct* product = entity->GetProduct();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->IsA(), VCircXTee::Desc());
  entity->close();
  MvProductId id = globalId;
  MvAcProductInterface::SeekProduct(id);
  // Compares addresses only: the global id must now lead to the very product the entity holds.
  EXPECT_EQ(MvAcProductInterface::GetProduct(), product);
}

TEST_F(TableWriteBack, AnErasedEntityWhoseProductIsNotMarkedComesBack) {
  const AcDbObjectId duct = Duct(0);
  MvProductTable table;
  // The copy is taken while the entity still exists. As it is not marked deleted, the table wins
  // over the erasure and the entity returns under its old id with the changed flow.
  CopyInto(table, duct)->designFlow = 0.75;
  AcDbEntity* erased = nullptr;
  acdbOpenObject(erased, duct, AcDb::kForWrite);
  erased->erase();
  erased->close();

  UpdateEntitiesFromTable(&table, &db, false);
  EXPECT_FALSE(duct.isErased());
  MvAcEntity* entity = nullptr;
  EXPECT_DOUBLE_EQ(OpenProduct(duct, entity, AcDb::kForRead)->designFlow, 0.75);
  entity->close();
}

TEST_F(TableWriteBack, FillingFromADrawingWithoutProductsGivesAnEmptyTable) {
  // A plain line has no product. It is passed over, and the filling still succeeds with an empty
  // table; only a missing database makes it fail.
  hosttest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  MvProductTable table;
  EXPECT_TRUE(MvAcFillTableFromModelSpace(&table));
  EXPECT_TRUE(InOrder(table).empty());
  EXPECT_FALSE(MvAcFillTableFromDatabase(&table, nullptr));
}

TEST_F(TableWriteBack, FillingBindsConnectionsWithinTheTableAndDropsUnusedSoftJoints) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  Join(a, 1, b, 0);
  MvProductTable table;
  ASSERT_TRUE(MvAcFillTableFromModelSpace(&table));
  const std::vector<MvProduct*> products = InOrder(table);
  ASSERT_EQ(products.size(), 2u);
  for (MvProduct* product : products) {
    ASSERT_EQ(product->connections.size(), 1);
    // The record must name a product by its id in this table, so that a connection can be followed
    // without the drawing.
    EXPECT_NE(table.GetProduct(product->connections.GetAt(0)->otherProductId), nullptr);
    EXPECT_EQ(product->joints[2u], nullptr) << "the unconnected soft joint";
  }
}

TEST_F(TableWriteBack, RecursiveCollectionOnARingTakesEachProductOnce) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  const AcDbObjectId c = Duct(2000);
  Join(a, 1, b, 0);
  Join(b, 1, c, 0);
  // Closes the ring, so a walk from a comes back to a. It ends only if products already taken are
  // recognised.
  Join(c, 1, a, 0);
  MvProductTable table;
  CopyInto(table, a);
  MvAcCollectConnectedProducts(&table, nullptr, true, true);
  // A multiset, because a plain set would hide a product that was taken twice.
  std::multiset<std::string> handles;
  for (MvProduct* product : InOrder(table)) handles.insert(product->handle.text);
  EXPECT_EQ(handles, (std::multiset<std::string>{HandleOf(a), HandleOf(b), HandleOf(c)}));

  // A start product whose handle the table holds replaces the table's products of it.
  MvAcCollectConnectedProducts(&table, CopyEntityProduct(b), false, true);
  handles.clear();
  for (MvProduct* product : InOrder(table)) handles.insert(product->handle.text);
  EXPECT_EQ(handles, (std::multiset<std::string>{HandleOf(a), HandleOf(b), HandleOf(c)}));
}

TEST_F(TableWriteBack, AnAirHandlerIsCollectedButNotWhatLiesBehindIt) {
  ASSERT_NE(VAirHandler::Desc(), nullptr);
  const AcDbObjectId a = Duct(0);
  auto* unit = new VAirHandler;  // a new unit comes with its two joints
  ASSERT_TRUE(unit->joints.Exists(0) && unit->joints.Exists(1));
  const AcDbObjectId handler = Add(unit);
  const AcDbObjectId behind = Duct(2000);
  Join(a, 1, handler, 0);
  Join(handler, 1, behind, 0);

  // The last argument decides whether the walk goes on past an air handler. Without it a and the
  // unit are collected; with it the duct behind the unit is added.
  for (const bool through : {false, true}) {
    MvProductTable table;
    MvAcCollectConnectedProducts(&table, CopyEntityProduct(a), true, through);
    std::set<std::string> handles;
    for (MvProduct* product : InOrder(table)) handles.insert(product->handle.text);
    std::set<std::string> expected{HandleOf(a), HandleOf(handler)};
    if (through) expected.insert(HandleOf(behind));
    EXPECT_EQ(handles, expected) << through;
  }
}

TEST_F(TableWriteBack, TheConnectedProductThroughTheDrawingIsNullForAHandleThatIsGone) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  Join(a, 1, b, 0);
  // The copy is in no table, so its neighbours are looked up in the drawing by handle. The copy,
  // the product and the joint are each handed over to the caller, who must delete them.
  const std::unique_ptr<MvProduct> copy(CopyEntityProduct(a));
  const std::unique_ptr<MvProduct> other(copy->GetConnProduct(1));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->handle.text, HandleOf(b));
  const std::unique_ptr<MvJoint> joint(copy->GetConnJoint(1));
  ASSERT_NE(joint, nullptr);
  // The joint returned is the neighbour's, joint 0 of b, placed in the drawing's coordinates.
  EXPECT_TRUE(joint->situation.origin.isEqualTo(other->GetGlobalJointPosition(0)));
  EXPECT_EQ(copy->GetConnProduct(0), nullptr) << "no record at joint 0";

  // Changes the record in the copy only; the drawing keeps its connection. With no entity behind
  // the handle, both look-ups must give null.
  copy->connections.GetAt(0)->otherHandle.text = "FFFFF";
  EXPECT_EQ(copy->GetConnProduct(1), nullptr);
  EXPECT_EQ(copy->GetConnJoint(1), nullptr);
}

}  // namespace
