// The database helpers for blocks, special blocks, dictionaries and the products of
// drawing objects, and the product entity's part in clones between drawings.
#include <gtest/gtest.h>

#include <filesystem>

#include "EntityTestSupport.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbProxy.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcBlocks.h"
#include "util/MvSituation.h"
#include "support/BlockRecords.h"
#include "support/TestSupport.h"

namespace {

// A line that counts its destructions.
class CountedLine : public AcDbLine {
 public:
  CountedLine(const AcGePoint3d& a, const AcGePoint3d& b) : AcDbLine(a, b) {}
  ~CountedLine() override { ++destroyed; }
  static int destroyed;
};
// The count runs on for the whole process, so a test that reads it sets it to 0 first.
int CountedLine::destroyed = 0;

// Makes its drawing the working database while a test runs. The destructor body runs before the
// members are destroyed, so the host lets go of db while it still exists.
class Blocks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClasses(); }
  Blocks() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~Blocks() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId ModelSpace() { return aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE); }
  // Hands the entity to the block and closes both, so that callers go on with the id and open the
  // entity again when they need it. The block must not be open elsewhere, as it is opened for
  // write here.
  static AcDbObjectId AppendTo(AcDbObjectId blockId, AcDbEntity* entity) {
    AcDbBlockTableRecord* block = nullptr;
    acdbOpenObject(block, blockId, AcDb::kForWrite);
    AcDbObjectId id;
    block->appendAcDbEntity(id, entity);
    entity->close();
    block->close();
    return id;
  }
  // The ids are copied out before the block is closed, so the list can be used without keeping the
  // block open.
  static std::vector<AcDbObjectId> EntitiesOf(AcDbObjectId blockId) {
    AcDbBlockTableRecord* block = nullptr;
    acdbOpenObject(block, blockId, AcDb::kForRead);
    std::vector<AcDbObjectId> ids = block->entityIds();
    block->close();
    return ids;
  }
  // The helpers under test take handles as narrow text. A handle is written in hexadecimal digits,
  // so cutting each wide character down to a char loses nothing.
  static std::string HandleOf(AcDbObjectId id) {
    const std::wstring text = id.handle().text();
    return std::string(text.begin(), text.end());
  }

  AcDbDatabase db;
};

}  // namespace

TEST_F(Blocks, InsertBlockFromFileRetriesWithTheExtensionAndRefusesPathsInNames) {
  const aerodux::test::TempDir dir("blocks");
  const std::filesystem::path& folder = dir.path();
  {
    // The scope ends before the live databases are counted, so that this source drawing is not
    // part of the count.
    AcDbDatabase valve;
    hosttest::Append(valve, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ASSERT_EQ(valve.saveAs((folder / "VALVE.drw").wstring().c_str()), Acad::eOk);
  }
  const size_t databases = AcDbDatabase::liveCount();
  AcDbObjectId id;
  // The name is given without the extension of VALVE.drw, so the file is found on the second
  // attempt. The block is named after the text passed in.
  ASSERT_TRUE(MvAcInsertBlockFromFile(&db, folder.string(), "VALVE", id));
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(record->getName(), L"VALVE");
  EXPECT_EQ(record->entityIds().size(), 1u);
  record->close();
  // The database that the file was read into is freed again, as it must also be after the failures
  // below.
  EXPECT_EQ(AcDbDatabase::liveCount(), databases);

  struct Case {
    const char* name;
    std::string printed;
  };
  // A plain name is reported with the extension, as the last path tried. Names with a separator or
  // a parent folder are reported without one, with the backslash turned into a slash. The output
  // is compared whole, so no line break follows the message.
  for (const Case& c : {Case{"NOPE", "Failed to read database in file " + folder.string() + "/NOPE.drw"},
                        Case{"..\\x", "Failed to read database in file " + folder.string() + "/../x"},
                        Case{"a/b", "Failed to read database in file " + folder.string() + "/a/b"},
                        Case{"..", "Failed to read database in file " + folder.string() + "/.."}}) {
    testing::internal::CaptureStdout();
    AcDbObjectId none;
    EXPECT_FALSE(MvAcInsertBlockFromFile(&db, folder.string(), c.name, none)) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(AcDbDatabase::liveCount(), databases);
  }
  // An existing definition is found without reading.
  AcDbObjectId again;
  // The folder does not exist, so the call can succeed only by finding the block in the drawing.
  EXPECT_TRUE(MvAcGetOrLoadBlock(&db, "/nowhere", "VALVE", again));
  EXPECT_EQ(again, id);
}

TEST_F(Blocks, SpecialBlockRecordTakesTransformedEntitiesOnLayerZeroAndNeverProxies) {
  const MvSituation placement(AcGePoint3d(10, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  CountedLine::destroyed = 0;
  // Of the three entries just the line gets into the block; the proxy and the null are passed
  // over. The entities are taken from the world into the frame of the placement, whose origin is
  // at x = 10, so the line from 10 to 11 lies from 0 to 1 in the block.
  const AcDbObjectId id = MvAcCreateSpecialBlockRecord(
      &db, std::list<AcDbEntity*>{new CountedLine({10, 0, 0}, {11, 0, 0}), new AcDbProxyEntity, nullptr}, placement,
      "SPECIAL");
  ASSERT_FALSE(id.isNull());
  const std::vector<AcDbObjectId> inside = EntitiesOf(id);
  ASSERT_EQ(inside.size(), 1u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, inside[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(line->layer(), L"0");
  line->close();
  // The line handed over now belongs to the block, so it must not have been deleted.
  EXPECT_EQ(CountedLine::destroyed, 0);

  // A name that exists: nothing is made and every entity is deleted.
  EXPECT_TRUE(MvAcCreateSpecialBlockRecord(&db, std::list<AcDbEntity*>{new CountedLine({0, 0, 0}, {1, 0, 0}),
                                                                       new CountedLine({0, 0, 0}, {2, 0, 0})},
                                           placement, "SPECIAL")
                  .isNull());
  // The function disposes of the entities on failure as well, so the caller must not delete them
  // afterwards.
  EXPECT_EQ(CountedLine::destroyed, 2);

  // Finalising with nothing to erase only binds the block.
  TestDuct product;
  MvAcFinalizeSpecialBlock(&db, &product, "SPECIAL", {});
  ASSERT_TRUE(product.properties);
  // The map is compared whole, so binding the block may not leave any other property behind.
  EXPECT_EQ(*product.properties, (std::map<std::string, std::string>{{"Default", "SPECIAL"}}));
}

TEST_F(Blocks, ExplodingForASpecialBlockTakesOnlyASingleReference) {
  // Three sources are built. The polyline has two segments and explodes into two parts. The
  // reference to INNER explodes into one part, but that is a line. The reference to OUTER explodes
  // into one part that is itself a reference, and this is the case accepted.
  const AcDbObjectId inner = hosttest::AddBlock(db, L"INNER");
  AppendTo(inner, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId outer = hosttest::AddBlock(db, L"OUTER");
  AppendTo(outer, new AcDbBlockReference({0, 0, 0}, inner));
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, {0, 0});
  polyline->addVertexAt(1, {1, 0});
  polyline->addVertexAt(2, {1, 1});
  const AcDbObjectId twoParts = AppendTo(ModelSpace(), polyline);
  const AcDbObjectId oneLine = AppendTo(ModelSpace(), new AcDbBlockReference({0, 0, 0}, inner));
  const AcDbObjectId oneReference = AppendTo(ModelSpace(), new AcDbBlockReference({5, 0, 0}, outer));

  std::list<AcDbEntity*> list;
  EXPECT_FALSE(MvAcTryExplodeForSpecialBlock(&db, HandleOf(twoParts), MvSituation(), list));
  EXPECT_FALSE(MvAcTryExplodeForSpecialBlock(&db, HandleOf(oneLine), MvSituation(), list));
  // No object in this small drawing has this handle, which has to end in a plain refusal.
  EXPECT_FALSE(MvAcTryExplodeForSpecialBlock(&db, "FFFFF", MvSituation(), list));
  // A refusal leaves the caller's list as it was, with no exploded parts left in it.
  EXPECT_TRUE(list.empty());
  ASSERT_TRUE(MvAcTryExplodeForSpecialBlock(&db, HandleOf(oneReference), MvSituation(), list));
  ASSERT_EQ(list.size(), 1u);
  auto* ref = AcDbBlockReference::cast(list.front());
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->blockTableRecord(), inner);
  // The inner reference sits at the origin of OUTER, and OUTER is inserted at x = 5, so the
  // exploded part carries the sum of both placements.
  EXPECT_EQ(ref->position(), AcGePoint3d(5, 0, 0));
  // The exploded part was not added to a drawing, so the test has to delete it.
  delete ref;
}

TEST_F(Blocks, DictionaryEntriesAreCreatedWithoutLeavingTheParentOpenForWrite) {
  ArxObjectHolder<AcDbDictionary> nod;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod.slot(), AcDb::kForRead), Acad::eOk);
  // Without the create flag a missing entry gives null and is not added.
  EXPECT_EQ(MvAcGetOrCreateDictionary(nod, L"MISSING", AcDb::kForRead, false), nullptr);
  // The parent is open for read, yet an entry has to be put into it, so the helper must raise the
  // parent to write access and lower it again. The new dictionary comes back open for write
  // although read was asked for, while the parent is readable only.
  AcDbObject* made = MvAcGetOrCreateDictionary(nod, L"MADE", AcDb::kForRead, true);
  ASSERT_NE(AcDbDictionary::cast(made), nullptr);
  EXPECT_TRUE(made->isWriteEnabled());
  made->close();
  EXPECT_TRUE(nod->isReadEnabled());
  EXPECT_FALSE(nod->isWriteEnabled());
  AcDbObject* found = MvAcGetDictionaryEntry(nod, L"MADE", AcDb::kForRead);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->objectId(), made->objectId());
  found->close();
  // Lets go of the named objects dictionary before the helpers below work on the same database.
  nod = nullptr;

  AcDbBlockTableRecord* reps = MvAcGetBlockRepsRecord(&db, AcDb::kForRead, true);
  ASSERT_NE(reps, nullptr);
  EXPECT_EQ(reps->getName(), L"AERODUXBLOCKREPS");
  const AcDbObjectId repsId = reps->objectId();
  // This block record is owned by a dictionary and not by the block table, so its owner id must be
  // that of the dictionary opened next.
  const AcDbObjectId owner = reps->ownerId();
  reps->close();
  // Called without the create flag: the request for the record above must already have made the
  // dictionary.
  AcDbDictionary* blockRep = MvAcGetBlockRepDictionary(&db, AcDb::kForRead, false);
  ASSERT_NE(blockRep, nullptr);
  EXPECT_EQ(blockRep->objectId(), owner);
  AcDbObjectId entry;
  EXPECT_EQ(blockRep->getAt(L"AERODUXBLOCKREPS", entry), Acad::eOk);
  EXPECT_EQ(entry, repsId);
  blockRep->close();
}

TEST_F(Blocks, ActivatorsCountOnlyInTheReferencesBlockAndProductsAreCollectedOnce) {
  const AcDbObjectId other = hosttest::AddBlock(db, L"OTHER");
  const AcDbObjectId symbol = hosttest::AddBlock(db, L"SYMBOL");
  // Puts a new product into the table and gives its id to the activator through the reference that
  // GetProductId returns. The entity has no handle until it is appended, so UpdateHandle comes
  // after that; the last check of this test relies on the product carrying the handle.
  const auto activatorIn = [&](AcDbObjectId blockId) {
    auto* activator = new MvAcBlockActivator;
    activator->GetProductId() = MvAcProductInterface::AddProduct(hosttest::NewTestProduct(1));
    const AcDbObjectId id = AppendTo(blockId, activator);
    if (MvAcEntity* opened = OpenMvAcEntity(id, AcDb::kForWrite)) {
      opened->UpdateHandle();
      opened->close();
    }
    return id;
  };
  // A block reference is tied to its activator by a persistent reactor, so the link is made on the
  // reference and the activator is left untouched.
  const auto referenceWith = [&](AcDbObjectId activator) {
    const AcDbObjectId ref = AppendTo(ModelSpace(), new AcDbBlockReference({0, 0, 0}, symbol));
    AcDbObject* opened = nullptr;
    acdbOpenObject(opened, ref, AcDb::kForWrite);
    opened->addPersistentReactor(activator);
    opened->close();
    return ref;
  };
  // This activator lies in OTHER while its reference lies in model space, so the lookup has to
  // pass it over although the reactor is there.
  const AcDbObjectId foreign = referenceWith(activatorIn(other));
  const AcDbObjectId own = activatorIn(ModelSpace());
  const AcDbObjectId ref = referenceWith(own);

  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, foreign, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(MvAcGetActivatorEntity(opened, AcDb::kForRead), nullptr);
  opened->close();
  ASSERT_EQ(acdbOpenObject(opened, ref, AcDb::kForRead), Acad::eOk);
  MvAcEntity* activator = MvAcGetActivatorEntity(opened, AcDb::kForRead);
  ASSERT_NE(activator, nullptr);
  EXPECT_EQ(activator->objectId(), own);
  activator->close();
  opened->close();

  // The reference leads to its activator and the second id is that activator itself, so both give
  // the same product and the list holds it once.
  std::unique_ptr<std::list<MvProduct*>> products(MvAcCollectProductsOfObjects({ref, own}));
  ASSERT_EQ(products->size(), 1u);
  EXPECT_EQ(products->front()->handle.text, HandleOf(own));
  // The unique_ptr frees just the list; the products in it belong to the caller and are deleted
  // one by one.
  for (MvProduct* product : *products) delete product;
}

TEST_F(Blocks, LayerEntitiesAreCopiedIntoAnotherDrawing) {
  AcDbLayerTable* layers = nullptr;
  db.getLayerTable(layers, AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"DUCTS");
  layers->add(layer);
  layer->close();
  layers->close();
  auto* onLayer = new AcDbLine({0, 0, 0}, {3, 0, 0});
  // The defaults come before the layer, because setting them afterwards would put the line back on
  // the drawing's current layer.
  onLayer->setDatabaseDefaults(&db);
  onLayer->setLayer(L"DUCTS");
  AppendTo(ModelSpace(), onLayer);
  AppendTo(ModelSpace(), new AcDbLine({0, 0, 0}, {4, 0, 0}));

  AcDbDatabase target;
  // No layer has this name. Finding nothing to copy counts as success.
  EXPECT_TRUE(MvAcCopyLayerEntities(&db, "*Model_Space", &target, "EMPTY"));
  // The layer is called DUCTS, so the name is matched without regard to case.
  EXPECT_TRUE(MvAcCopyLayerEntities(&db, "*Model_Space", &target, "ducts"));
  AcDbBlockTable* blocks = nullptr;
  target.getBlockTable(blocks, AcDb::kForRead);
  AcDbObjectId space;
  blocks->getAt(ACDB_MODEL_SPACE, space);
  blocks->close();
  const std::vector<AcDbObjectId> copied = EntitiesOf(space);
  // Just the line of length 3 arrives; the one of length 4 is not on the layer, and the call for
  // EMPTY added nothing.
  ASSERT_EQ(copied.size(), 1u);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, copied[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->endPoint().x, 3.0);
  EXPECT_EQ(line->layer(), L"DUCTS");
  // The layer id must belong to the target, which shows that the layer was brought along and the
  // copy does not point back into the source drawing.
  EXPECT_EQ(line->layerId().database(), &target);
  line->close();
}

TEST_F(Blocks, AWriteBlockTakesTheBlocksOfThePropertyMapAndACopyWithinTheDrawingNone) {
  const AcDbObjectId symbol = hosttest::AddBlock(db, L"SYMBOL");
  AppendTo(symbol, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  TestDuct* product = hosttest::NewTestProduct(0);
  (*product->properties)["Default"] = "SYMBOL";
  const AcDbObjectId entity = hosttest::AppendProduct(db, product);
  AcDbObjectIdArray ids;
  ids.append(entity);

  AcDbDatabase* out = nullptr;
  // The product refers to SYMBOL by name in its property map, so the block has to be added to the
  // clone for the written drawing to be complete. The line inside it must come too.
  ASSERT_EQ(db.wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk);
  std::unique_ptr<AcDbDatabase> written(out);
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(out->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbObjectId copiedSymbol;
  EXPECT_EQ(blocks->getAt(L"SYMBOL", copiedSymbol), Acad::eOk);
  blocks->close();
  EXPECT_EQ(EntitiesOf(copiedSymbol).size(), 1u);

  const size_t before = db.numObjects();
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(ids, ModelSpace(), map), Acad::eOk);
  // Within one drawing both entities can use the same SYMBOL, so the object count grows by the
  // copied entity alone and the mapping has no pair for the block.
  EXPECT_EQ(db.numObjects(), before + 1);
  AcDbIdPair pair(symbol, AcDbObjectId::kNull, false);
  EXPECT_FALSE(map.compute(pair));
  AcDbIdPair copy(entity, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(copy));
  MvAcEntity* original = OpenMvAcEntity(entity, AcDb::kForRead);
  MvAcEntity* cloned = OpenMvAcEntity(copy.value(), AcDb::kForRead);
  ASSERT_NE(cloned, nullptr);
  ASSERT_NE(original, nullptr);
  // The copy has a product of its own under a new id, so changing or deleting one entity's product
  // does not touch the other's.
  EXPECT_NE(cloned->GetProductId(), original->GetProductId());
  EXPECT_EQ(hosttest::RecordBytes(cloned->GetProduct()).size(), hosttest::RecordBytes(original->GetProduct()).size());
  cloned->close();
  original->close();
}
