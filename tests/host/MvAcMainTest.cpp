// The application statics: swapping a product in a table, the plan-outline removal of
// "AduxHide2D", the product visibility switch and the workspace's defaults.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "EntityTestSupport.h"
#include "selector/MvSelector.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircReducer.h"
#include "products/terminal/VGrillRect.h"
#include "settings/MvDrawingSettings.h"
#include "support/ProductJoints.h"

namespace {

// ---- SwapProduct -----------------------------------------------------------------

MvProduct* WithJoints(std::initializer_list<int> indices) {
  // The numbers are joint indices, not a count: {1} gives a product whose single joint has index
  // 1.
  auto* product = new MvProduct;
  for (int index : indices) product->joints.Insert(new MvCircJoint, index);
  return product;
}

// A connection is stored twice, once in each product with the two joint indices exchanged. The
// records hold product ids, and every test adds its products to the table before connecting them.
void Connect(MvProduct* a, int ja, MvProduct* b, int jb) {
  auto there = new MvProductConnection;
  there->jointIndex = ja;
  there->otherJointIndex = jb;
  there->otherProductId = b->GetId();
  a->connections.Append(there);
  auto back = new MvProductConnection;
  back->jointIndex = jb;
  back->otherJointIndex = ja;
  back->otherProductId = a->GetId();
  b->connections.Append(back);
}

// Looks at one side only, so the tests call it twice with the products exchanged to prove that
// both records agree. A joint without a connection gives false.
bool ConnectedAt(const MvProduct* product, int joint, const MvProduct* other, int otherJoint) {
  const MvProductConnection* c = product->connections.GetAtJointIndex(joint);
  return c != nullptr && c->otherProductId == const_cast<MvProduct*>(other)->GetId() &&
         c->otherJointIndex == otherJoint;
}

}  // namespace

TEST(SwapProduct, MovesEveryConnectionAndSkipsAnAbsentPartner) {
  MvProductTable table;
  MvProduct* old = WithJoints({0, 1, 2});
  MvProduct* fresh = WithJoints({0, 1, 2});
  MvProduct* left = WithJoints({0});
  MvProduct* right = WithJoints({1});
  for (MvProduct* p : {old, fresh, left, right}) table.AddProduct(p);
  // The first connection's partner is not in the table: it must not block the others.
  auto* ghost = new MvProductConnection;
  // Id 99 belongs to no product in the table. The record is appended before the two real
  // connections, so a swap that stopped at it would leave both of them behind.
  ghost->jointIndex = 2;
  ghost->otherProductId.Set(99);
  old->connections.Append(ghost);
  Connect(old, 0, left, 0);
  Connect(old, 1, right, 1);
  // The placement and the data fields get values that differ from a new product's, so each one
  // that arrives on the new product must have been copied.
  old->situation.origin.set(10, 20, 30);
  old->systemName = "KX1";
  old->systemClass = 1;
  old->floor = "Plan 2";
  old->designStatus = 2;
  old->dimensionStatus = 3;
  old->designFlow = 120;
  old->flow = 80;

  MvSelector selector(nullptr);
  EXPECT_TRUE(MvAcMain::SwapProduct(old, fresh, &table, &selector));

  // Both directions are checked, because the partner's record must name the new product's id as
  // well.
  EXPECT_TRUE(ConnectedAt(fresh, 0, left, 0));
  EXPECT_TRUE(ConnectedAt(left, 0, fresh, 0));
  EXPECT_TRUE(ConnectedAt(fresh, 1, right, 1));
  EXPECT_TRUE(ConnectedAt(right, 1, fresh, 1));
  // Two and not three: the record for id 99 is not carried over.
  EXPECT_EQ(fresh->connections.size(), 2);
  // Only the connection to the missing partner stays with the old product.
  ASSERT_EQ(old->connections.size(), 1);
  EXPECT_EQ(old->connections.GetAt(0)->otherProductId.Data(), 99u);
  // The old product is marked as deleted but its object still exists, which is why its connections
  // can be read after the swap.
  EXPECT_TRUE(old->deleted);
  EXPECT_TRUE(fresh->situation.origin.isEqualTo(AcGePoint3d(10, 20, 30)));
  EXPECT_EQ(fresh->systemName, "KX1");
  EXPECT_EQ(fresh->systemClass, 1);
  EXPECT_EQ(fresh->floor, "Plan 2");
  EXPECT_EQ(fresh->designStatus, 2);
  EXPECT_EQ(fresh->dimensionStatus, 3);
  EXPECT_EQ(fresh->designFlow, 120);
  EXPECT_EQ(fresh->flow, 80);
}

// A product whose centre lies 500 along its first axis from its origin.
class OffCentreProduct : public MvProduct {
 public:
  // Makes the centre differ from the origin, so copying the origin alone would not bring the new
  // product to the right place.
  AcGePoint3d GetCenter() override { return situation.origin + situation.xAxis * 500.0; }
};

// The new product takes the old one's placement and is then moved onto its centre.
TEST(SwapProduct, NewProductIsPlacedOnTheOldCentre) {
  MvProductTable table;
  auto* old = new OffCentreProduct;
  auto* fresh = new MvProduct;
  table.AddProduct(old);
  table.AddProduct(fresh);
  // The first axis is turned to Y, so the old centre is (10, 20, 30) + 500 * (0, 1, 0) = (10, 520,
  // 30).
  old->situation = MvSituation(AcGePoint3d(10, 20, 30), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  // The selector is optional here: the swap has to work with null.
  MvAcMain::SwapProduct(old, fresh, &table, nullptr);
  EXPECT_TRUE(fresh->GetCenter().isEqualTo(AcGePoint3d(10, 520, 30)));
  // The move onto the centre is a pure shift, so the axes stay as they were taken from the old
  // product.
  EXPECT_TRUE(fresh->situation.xAxis.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(fresh->situation.yAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
}

// A reducer chain behind the old product goes; the new product meets what stood behind
// it, at the chain's far joint. A chain that ends free leaves the new joint free.
TEST(SwapProduct, ReducerChainsAreRemovedAndTheProductBehindIsJoined) {
  MvBuildAllClasses();
  MvProductTable table;
  MvProduct* old = WithJoints({0, 1});
  MvProduct* fresh = WithJoints({0, 1});
  MvProduct* behind = WithJoints({0});
  std::vector<MvProduct*> reducers;
  for (int i = 0; i < 3; ++i) {
    // The reducer's own joints are kept where it makes them.
    auto* reducer = new VCircReducer;
    for (int index : {0, 1}) aerodux::test::PutJointIfFree(reducer, index, std::make_unique<MvCircJoint>());
    reducers.push_back(reducer);
  }
  for (MvProduct* p : {old, fresh, behind, reducers[0], reducers[1], reducers[2]}) table.AddProduct(p);
  // Joint 0 of the old product leads through two reducers in a row to joint 0 of the product
  // behind, so the walk has to go on past the first reducer.
  Connect(old, 0, reducers[0], 0);
  Connect(reducers[0], 1, reducers[1], 0);
  Connect(reducers[1], 1, behind, 0);
  Connect(old, 1, reducers[2], 0);  // a chain of one reducer with a free far end

  MvAcMain::SwapProduct(old, fresh, &table, nullptr);

  // The new product is joined straight to the product behind, again with a record on each side.
  EXPECT_TRUE(ConnectedAt(fresh, 0, behind, 0));
  EXPECT_TRUE(ConnectedAt(behind, 0, fresh, 0));
  EXPECT_EQ(fresh->connections.GetAtJointIndex(1), nullptr);
  // All three reducers go, including the one whose chain led nowhere, and none keeps a record that
  // points to a neighbour.
  for (MvProduct* reducer : reducers) {
    EXPECT_TRUE(reducer->deleted);
    EXPECT_EQ(reducer->connections.size(), 0);
  }
  EXPECT_EQ(old->connections.size(), 0);
}

// The sound levels move only between two air terminals.
TEST(SwapProduct, TerminalsTakeTheOldSoundArray) {
  MvBuildAllClasses();
  MvProductTable table;
  auto* oldTerminal = new VGrillRect;
  auto* newTerminal = new VGrillRect;
  auto* plain = new MvProduct;
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (MvProduct* p : {static_cast<MvProduct*>(oldTerminal), static_cast<MvProduct*>(newTerminal), plain}) {
    table.AddProduct(p);
  }
  // Each band gets its own value, 40 for band 0 up to 47 for band 7, so bands copied in the wrong
  // order are noticed too.
  oldTerminal->soundArray.Set(40, 41, 42, 43, 44, 45, 46, 47);

  MvAcMain::SwapProduct(oldTerminal, newTerminal, &table, nullptr);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    EXPECT_EQ(newTerminal->soundArray.GetAt(band), 40 + band);
  }

  auto* fromPlain = new VGrillRect;
  // The value is set before the swap with a plain product as the old one; it must still be 30
  // afterwards, as there are no levels to take over.
  fromPlain->soundArray.SetAt(0, 30);
  table.AddProduct(fromPlain);
  MvAcMain::SwapProduct(plain, fromPlain, &table, nullptr);
  EXPECT_EQ(fromPlain->soundArray.GetAt(0), 30.0);
}

TEST(SwapProduct, JointTheNewProductLacksLeavesThePartnerFree) {
  MvProductTable table;
  MvProduct* old = WithJoints({0, 1});
  MvProduct* fresh = WithJoints({0});
  MvProduct* other = WithJoints({0});
  for (MvProduct* p : {old, fresh, other}) table.AddProduct(p);
  // Only joint 1 is connected, and the new product has just joint 0, so there is nowhere to move
  // this connection.
  Connect(old, 1, other, 0);
  MvAcMain::SwapProduct(old, fresh, &table, nullptr);
  EXPECT_EQ(fresh->connections.size(), 0);
  // The partner's record is removed as well, otherwise it would go on naming a product marked as
  // deleted.
  EXPECT_EQ(other->connections.size(), 0);
  EXPECT_EQ(old->connections.size(), 0);
  EXPECT_TRUE(old->deleted);
}

// ---- AduxHide2D ------------------------------------------------------------------

namespace {

// Supplies a drawing with the block Aerodux_2D and a locked layer, plus helpers that add entities
// and leave them closed, so that Delete2D can open them itself.
class OutlineDrawing : public ::testing::Test {
 protected:
  OutlineDrawing() {
    // Delete2D takes no database argument, so the drawing under test must be the working database
    // before it is called.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    outlineId = hosttest::AddBlock(db, L"Aerodux_2D");
    AcDbLayerTable* layers = nullptr;
    db.getSymbolTable(layers, AcDb::kForWrite);
    auto* locked = new AcDbLayerTableRecord;
    locked->setName(L"Locked");
    locked->setIsLocked(true);
    // This form of add also returns the new record's id, which the tests pass on to place
    // references on the locked layer.
    layers->add(lockedLayer, locked);
    locked->close();
    layers->close();
  }
  // The working database is cleared first, because the database member is destroyed after this
  // body and the host would be left with a dangling pointer.
  ~OutlineDrawing() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId Add(const ACHAR* space, AcDbEntity* entity, AcDbObjectId layer = AcDbObjectId()) {
    AcDbBlockTable* blocks = nullptr;
    db.getSymbolTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* record = nullptr;
    blocks->getAt(space, record, AcDb::kForWrite);
    blocks->close();
    // The defaults include the layer, so they are set before the explicit one; the other way round
    // they would overwrite it.
    entity->setDatabaseDefaults(&db);
    if (!layer.isNull()) entity->setLayer(layer);
    AcDbObjectId id;
    // The id exists only once the entity has been appended, and from then on the database owns the
    // entity.
    record->appendAcDbEntity(id, entity);
    entity->close();
    record->close();
    return id;
  }
  // Without a layer argument the id is null and Add leaves the reference on the default layer.
  AcDbObjectId Reference(const ACHAR* space = ACDB_MODEL_SPACE, AcDbObjectId layer = AcDbObjectId()) {
    return Add(space, new AcDbBlockReference(AcGePoint3d::kOrigin, outlineId), layer);
  }
  bool IsErased(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    // The last argument allows erased objects to be opened; without it the open would fail for
    // just the objects this helper looks for. An object that cannot be opened counts as not
    // erased.
    if (acdbOpenObject(obj, id, AcDb::kForRead, true) != Acad::eOk) return false;
    const bool erased = obj->isErased();
    obj->close();
    return erased;
  }

  AcDbDatabase db;
  AcDbObjectId outlineId;
  AcDbObjectId lockedLayer;
};

// Standard output of the block, where acutPrintf writes.
class CapturedOutput {
 public:
  // Capturing starts with the object, so it is created right before the command. Take ends the
  // capture and may be called once.
  CapturedOutput() { testing::internal::CaptureStdout(); }
  std::string Take() { return testing::internal::GetCapturedStdout(); }
};

}  // namespace

TEST_F(OutlineDrawing, ErasesModelSpaceReferencesOnly) {
  const AcDbObjectId refs[] = {Reference(), Reference(), Reference()};
  const AcDbObjectId paper = Reference(ACDB_PAPER_SPACE);
  hosttest::AddBlock(db, L"Other");
  // This reference stands inside the definition of another block, not in model space, so it must
  // survive like the one in paper space.
  const AcDbObjectId nested = Reference(L"Other");
  const AcDbObjectId line = Add(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  CapturedOutput out;
  MvAcMain::Delete2D();
  // The count covers the erased references alone: the ones in paper space and in the block are not
  // included.
  EXPECT_EQ(out.Take(), "\n3 references of the block Aerodux_2D erased\n");
  for (const AcDbObjectId& id : refs) EXPECT_TRUE(IsErased(id));
  EXPECT_FALSE(IsErased(paper));
  EXPECT_FALSE(IsErased(nested));
  EXPECT_FALSE(IsErased(line));
  EXPECT_TRUE(MvAcMain::Workspace().AreOutlinesErased());
}

TEST_F(OutlineDrawing, LastReferenceOnALockedLayerIsReportedOnce) {
  const AcDbObjectId free = Reference();
  const AcDbObjectId locked1 = Reference(ACDB_MODEL_SPACE, lockedLayer);
  // Appended last, so this locked reference is the one that decides about the message.
  const AcDbObjectId locked2 = Reference(ACDB_MODEL_SPACE, lockedLayer);
  CapturedOutput out;
  MvAcMain::Delete2D();
  // Two references are locked but the request appears once, ahead of the count, which includes
  // only the free one and uses the singular.
  EXPECT_EQ(out.Take(),
            "\nPlease unlock layer Aerodux2D before running this command"
            "\n1 reference of the block Aerodux_2D erased\n");
  EXPECT_TRUE(IsErased(free));
  EXPECT_FALSE(IsErased(locked1));
  EXPECT_FALSE(IsErased(locked2));
}

// Only the last matching reference decides: a locked one before a free one is no news.
TEST_F(OutlineDrawing, LockedReferenceBeforeTheLastIsNotReported) {
  // The order of these two lines is the point of the test: the locked reference is appended first
  // and the free one last.
  const AcDbObjectId locked = Reference(ACDB_MODEL_SPACE, lockedLayer);
  const AcDbObjectId free = Reference();
  CapturedOutput out;
  MvAcMain::Delete2D();
  EXPECT_EQ(out.Take(), "\n1 reference of the block Aerodux_2D erased\n");
  EXPECT_FALSE(IsErased(locked));
  EXPECT_TRUE(IsErased(free));
}

TEST_F(OutlineDrawing, MakesHiddenProductEntitiesVisibleAndLeavesOthers) {
  // The class has to be registered and the hierarchy rebuilt before runtime type checks can
  // recognise the product entity.
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  auto* product = new MvAcEntity;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  product->setVisibility(AcDb::kInvisible);
  // The hidden line serves as the control: it differs from the product only in its class, so it
  // shows that hidden entities are not all switched on.
  line->setVisibility(AcDb::kInvisible);
  const AcDbObjectId productId = Add(ACDB_MODEL_SPACE, product);
  const AcDbObjectId lineId = Add(ACDB_MODEL_SPACE, line);
  MvAcMain::Delete2D();
  // Each entity is opened for read and closed again, so the helper leaves nothing open when the
  // database is destroyed.
  auto visibility = [](AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForRead);
    const AcDb::Visibility v = entity->visibility();
    entity->close();
    return v;
  };
  EXPECT_EQ(visibility(productId), AcDb::kVisible);
  EXPECT_EQ(visibility(lineId), AcDb::kInvisible);
}

// Uses no fixture, since that would add the block. The command still prints its count, with the
// plural for 0.
TEST(AduxHide2D, DrawingWithoutTheBlockIsLeftAlone) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  CapturedOutput out;
  MvAcMain::Delete2D();
  EXPECT_EQ(out.Take(), "\n0 references of the block Aerodux_2D erased\n");
  // The database is local and goes at the end of the test, so the host must let go of it first.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// ---- Workspace -------------------------------------------------------------------

TEST(MvWorkspace, TemplatesAreNullUntilSetAndTheSelectorExists) {
  // A workspace of its own rather than the static one, whose outline flag is set once Delete2D has
  // run in another test.
  MvWorkspace workspace;
  EXPECT_EQ(workspace.GetLayerTemplate(), nullptr);
  EXPECT_EQ(workspace.GetTextTemplate(), nullptr);
  EXPECT_EQ(workspace.GetRoomTextTemplate(), nullptr);
  EXPECT_NE(workspace.GetSelector(), nullptr);
  EXPECT_FALSE(workspace.AreOutlinesErased());
  EXPECT_EQ(workspace.GetSettings()->value91, 50.0);
}

TEST(MvAcMain, CurrentDrawingSettingsIgnoreTheFloors) {
  // The caller owns the returned settings, and the smart pointer deletes them even when the
  // assertion below ends the test early.
  std::unique_ptr<MvDrawingSettings> settings(MvAcMain::GetCurrentDrawingSettings());
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->firstProjection.useFloorLinetypes);
}
