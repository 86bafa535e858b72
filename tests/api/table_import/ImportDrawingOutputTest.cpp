// What the import does to the drawing beside its table: the import layer, the special
// blocks, the recalled entities handed to model space and the erasing of sources.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <regex>
#include <string>

#include "ImportFixture.h"
#include "TableImportTestSupport.h"
#include "api/table_import/ImportDrawingOutput.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbLinetypeTable.h"
#include "host/MvAcProductInterface.h"
#include "products/equipment/VGenericComponent.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "win/WinCodePage.h"

namespace {

using importtest::Fill;

// Tests set the layer up or ask for it in other casings too, so comparisons against this name go
// through Folded or the layer table's own lookup.
constexpr wchar_t kLayer[] = L"Aerodux_Imported";

// Takes the text by value and folds that copy in place, so the caller's string stays as it was.
// Both sides of a comparison must be folded, or one side must already be in the folded case.
std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text) c = win::FoldCase(c);
  return text;
}

// Each test gets its own import. Layer hands back an open record that the test must close, while
// LayerId, OwnerOf, AppendTo and AddClosedLayer close what they open and return ids, which stay
// usable after the close.
class ImportDrawing : public importtest::ImportTest {
 protected:
  // Hides the base suite's setup, so it has to call that one itself. The class hierarchy is
  // rebuilt after rxInit, since a class registered later than the rebuild would be missing from
  // the runtime class tree.
  static void SetUpTestSuite() {
    ImportTest::SetUpTestSuite();
    MvAcTextController::rxInit();
    acrxBuildClassHierarchy();
  }
  // The layer record, opened for read (the caller closes it); null when there is none.
  AcDbLayerTableRecord* Layer(const wchar_t* name, bool erased = false) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    // The status of getAt is not looked at: a name that is not found leaves this null, and that
    // null is what the caller tests.
    AcDbLayerTableRecord* record = nullptr;
    table->getAt(name, record, AcDb::kForRead, erased);
    table->close();
    return record;
  }
  AcDbObjectId LayerId(const wchar_t* name) {
    // Looks among erased records too, so a null id means that the table holds no record of the
    // name, not even an erased one.
    AcDbLayerTableRecord* record = Layer(name, true);
    if (record == nullptr) return AcDbObjectId();
    const AcDbObjectId id = record->objectId();
    record->close();
    return id;
  }
  // A layer of the name, colour 5, frozen, off and locked.
  AcDbObjectId AddClosedLayer(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    db.getLayerTable(table, AcDb::kForWrite);
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    record->setColorIndex(5);
    record->setIsFrozen(true);
    record->setIsOff(true);
    record->setIsLocked(true);
    // VPDFLT freezes the layer by default in new viewports. It is a flag apart from isFrozen, so
    // opening the layer has to clear it separately.
    record->setVPDFLT(true);
    AcDbObjectId id;
    table->add(id, record);
    // After add the table owns the record, so it is closed here and not deleted. The id stays
    // valid for later opens.
    record->close();
    table->close();
    return id;
  }
  static void ExpectOpen(AcDbLayerTableRecord* layer) {
    // Returns from this helper before a null record could be dereferenced below.
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_FALSE(layer->isOff());
    EXPECT_FALSE(layer->isLocked());
    EXPECT_FALSE(layer->VPDFLT());
    EXPECT_FALSE(layer->isErased());
  }
  AcDbObjectId AppendTo(const AcDbObjectId& block, AcDbEntity* entity) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    record->appendAcDbEntity(id, entity);
    // Appending hands the entity to the database but leaves it open. Without this close a later
    // open of the same id, as in OwnerOf, would meet an object still open for write.
    entity->close();
    record->close();
    return id;
  }
  // Gives the text form in which an import record names its source entity, so a test can put it
  // straight into a fixture's name field.
  static std::string Handle(const AcDbObjectId& id) { return MvAcProductInterface::HandleToString(id.handle()); }
  AcDbObjectId OwnerOf(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId owner = object->ownerId();
    object->close();
    return owner;
  }
  MvTableImport import{&MvAcMain::Workspace()};
};

// The layer exists in lower case and is asked for in mixed case. The same id as current layer
// proves that the existing record was reused, and colour 5 that it was not reset to the 1 of a new
// layer.
TEST_F(ImportDrawing, AClosedImportLayerIsOpenedAndMadeCurrentKeepingItsColour) {
  const AcDbObjectId id = AddClosedLayer(L"aerodux_imported");
  SetImportLayer(&db, "Aerodux_Imported");
  EXPECT_EQ(db.clayer(), id);
  AcDbLayerTableRecord* layer = Layer(kLayer);
  ExpectOpen(layer);
  EXPECT_EQ(layer->colorIndex(), 5);
  layer->close();
}

TEST_F(ImportDrawing, ANewImportLayerIsRedAndContinuous) {
  SetImportLayer(&db, "Aerodux_Imported");
  AcDbLayerTableRecord* layer = Layer(kLayer);
  ExpectOpen(layer);
  EXPECT_EQ(layer->colorIndex(), 1);
  // The id is copied out while the layer is open, so the layer can be closed before the linetype
  // record is opened.
  const AcDbObjectId linetype = layer->linetypeObjectId();
  EXPECT_EQ(db.clayer(), layer->objectId());
  layer->close();
  AcDbLinetypeTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, linetype, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(Folded(record->getName()), L"CONTINUOUS");
  record->close();
}

// The erased record comes back under its old id and with every closing flag cleared, as
// AddClosedLayer had set them all before the erase.
TEST_F(ImportDrawing, AnErasedImportLayerIsTakenBack) {
  const AcDbObjectId id = AddClosedLayer(kLayer);
  AcDbLayerTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
  record->erase(true);
  record->close();
  SetImportLayer(&db, "Aerodux_Imported");
  EXPECT_EQ(db.clayer(), id);
  AcDbLayerTableRecord* layer = Layer(kLayer);
  ExpectOpen(layer);
  EXPECT_EQ(layer->objectId(), id);
  layer->close();
  AcDbLayerTable* table = nullptr;
  db.getLayerTable(table, AcDb::kForRead);
  int named = 0;
  for (const AcDbObjectId& each : table->recordIds()) {
    AcDbLayerTableRecord* one = nullptr;
    // Opened with the erased flag, so an erased record among the ids would be counted too and not
    // fail the open.
    ASSERT_EQ(acdbOpenObject(one, each, AcDb::kForRead, true), Acad::eOk);
    // Folding both names also counts a second record that differs in case alone.
    named += Folded(one->getName()) == Folded(kLayer) ? 1 : 0;
    one->close();
  }
  table->close();
  EXPECT_EQ(named, 1) << "no second record of the name";
}

// Either missing argument is enough to stop the call: the current layer stays and no record of the
// name appears, erased ones included.
TEST_F(ImportDrawing, NothingWithoutADatabaseOrName) {
  const AcDbObjectId current = db.clayer();
  SetImportLayer(nullptr, "Aerodux_Imported");
  SetImportLayer(&db, "");
  EXPECT_EQ(db.clayer(), current);
  EXPECT_TRUE(LayerId(kLayer).isNull());
}

// A generic component record whose source is the entity of the handle.
class ImportSpecialBlock : public ImportDrawing {
 protected:
  MvImportRecord& Source(const std::string& handle) {
    // Fill appends to the import, so a second call in one test adds another record and back() is
    // the newest one.
    Fill(import, R"({"records": [{"kind": 8, "name": ")" + handle + R"(", "situation": {"origin": [100, 0, 0]}}]})");
    return *import.records.back();
  }
  // The whole text must match: 32 upper-case hex digits in groups of 8, 4, 4, 4 and 12 with four
  // hyphens and two braces, 38 characters in all. Lower-case digits fail.
  static bool IsBracedGuid(const std::string& name) {
    return std::regex_match(name, std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})"));
  }
  // The block name the product was given; empty for none.
  static std::string BlockOf(const MvProduct& product) {
    // The pointer is tested first and the key second, so neither a product without properties nor
    // one without the key reaches at(), which would throw.
    return product.properties != nullptr && product.properties->count("Default") != 0
               ? product.properties->at("Default")
               : std::string();
  }
  VGenericComponent product;
};

TEST_F(ImportSpecialBlock, ABlockReferenceThatExplodesGivesABlockNamedByABracedGuid) {
  const AcDbObjectId inner = aerodux::test::AddBlockRecord(db, L"INNER");
  AppendTo(inner, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId outer = aerodux::test::AddBlockRecord(db, L"OUTER");
  // OUTER holds a reference and not a line, so exploding the source gives another block reference,
  // the nested case.
  AppendTo(outer, new AcDbBlockReference({0, 0, 0}, inner));
  const AcDbObjectId source = aerodux::test::Append(db, new AcDbBlockReference({5, 0, 0}, outer));
  MakeSpecialBlock(&db, Source(Handle(source)), &product);
  const std::string name = BlockOf(product);
  EXPECT_TRUE(IsBracedGuid(name)) << name;
  // The name on the product must also be that of a block record in the drawing, or the product
  // would point at nothing.
  EXPECT_FALSE(aerodux::test::BlockRecordId(db, win::AnsiToWide(name).c_str()).isNull());
}

TEST_F(ImportSpecialBlock, ALineIsClonedIntoTheBlock) {
  const AcDbObjectId source = aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  MakeSpecialBlock(&db, Source(Handle(source)), &product);
  const std::string name = BlockOf(product);
  EXPECT_TRUE(IsBracedGuid(name)) << name;
  const AcDbObjectId block = aerodux::test::BlockRecordId(db, win::AnsiToWide(name).c_str());
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
  // One entity means the line was copied once and nothing else came along.
  EXPECT_EQ(record->entityIds().size(), 1u);
  record->close();
  AcDbLine* line = nullptr;
  // This open does not ask for erased objects, so it succeeds only while the source line is still
  // in the drawing.
  ASSERT_EQ(acdbOpenObject(line, source, AcDb::kForRead), Acad::eOk) << "the source stays";
  line->close();
}

TEST_F(ImportSpecialBlock, NoSourceOrNoNameGivesNoBlock) {
  // The handle is well-formed hex but belongs to no entity of this small drawing.
  MakeSpecialBlock(&db, Source("FFFFF"), &product);
  EXPECT_EQ(BlockOf(product), "");
  const AcDbObjectId source = aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  // Here the source is good and the empty fourth argument alone prevents the block. The calls that
  // leave this argument out get a GUID name.
  MakeSpecialBlock(&db, Source(Handle(source)), &product, "");
  EXPECT_EQ(BlockOf(product), "") << "a block without a name is not made";
  std::list<AcDbEntity*> entities;
  EXPECT_FALSE(CloneSourceEntity(&db, "FFFFF", MvSituation(), entities));
  EXPECT_TRUE(entities.empty());
}

TEST_F(ImportDrawing, RecalledEntitiesGoToModelSpaceWithTheirTextObjects) {
  const AcDbObjectId paper = aerodux::test::BlockRecordId(db, ACDB_PAPER_SPACE);
  const AcDbObjectId model = aerodux::test::BlockRecordId(db, ACDB_MODEL_SPACE);
  const AcDbObjectId first = AppendTo(paper, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId second = AppendTo(paper, new AcDbLine({0, 1, 0}, {1, 1, 0}));
  const AcDbObjectId text = AppendTo(paper, new AcDbLine({0, 2, 0}, {1, 2, 0}));
  const AcDbObjectId stays = AppendTo(paper, new AcDbLine({0, 3, 0}, {1, 3, 0}));
  auto* controller = new MvAcTextController;
  controller->textBlockId = text;
  // This ties the text to the first line. No record recalls the text itself, so the controller is
  // its one link to the import.
  controller->productIds = {first};
  AddTextControllerToDictionary(&db, controller);
  controller->close();
  Fill(import, R"({"records": [{"kind": 1, "name": "A"}, {"kind": 1, "name": "B"}, {"kind": 1, "name": "C"}]})");
  import.records[0]->recalledEntity = first;
  import.records[2]->recalledEntity = second;

  // Two recalled entities are counted. The text that follows the first is moved but not counted,
  // and record B, with no recalled entity, is passed over.
  EXPECT_EQ(HandOverRecalledEntities(import, &db), 2);
  EXPECT_EQ(OwnerOf(first), model);
  EXPECT_EQ(OwnerOf(second), model);
  EXPECT_EQ(OwnerOf(text), model);
  EXPECT_EQ(OwnerOf(stays), paper);
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, paper, AcDb::kForRead), Acad::eOk);
  // Checks the old owner's list as well as the owner ids: moved entities must have left paper
  // space, with the unrelated line remaining.
  EXPECT_EQ(record->entityIds(), std::vector<AcDbObjectId>{stays});
  record->close();
}

// The record has no recalled entity, so the count is 0 even though the import is not empty.
TEST_F(ImportDrawing, WithoutRecallsModelSpaceIsLeftAlone) {
  Fill(import, R"({"records": [{"kind": 1, "name": "A"}]})");
  EXPECT_EQ(HandOverRecalledEntities(import, &db), 0);
}

TEST_F(ImportDrawing, ErasingTakesTheSourcesOfConvertedRecordsOnly) {
  const AcDbObjectId converted = aerodux::test::Append(db, new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId used = aerodux::test::Append(db, new AcDbLine({0, 1, 0}, {1, 1, 0}));
  const AcDbObjectId untouched = aerodux::test::Append(db, new AcDbLine({0, 2, 0}, {1, 2, 0}));
  // The four cases in order: a product id set, marked used, neither of the two, and marked used
  // with a handle that finds no entity. The first two sources go, the third stays, and the fourth
  // must not upset the run.
  Fill(import, R"({"records": [{"kind": 1, "name": ")" + Handle(converted) + R"("}, {"kind": 11, "name": ")" +
                   Handle(used) + R"("}, {"kind": 1, "name": ")" + Handle(untouched) +
                   R"("}, {"kind": 1, "name": "FFFFF"}]})");
  import.records[0]->productId.Set(1);
  import.records[1]->SetUsed(true);
  import.records[3]->SetUsed(true);
  EraseSourceEntities(import, &db);
  const auto erased = [&](const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    // Opens erased objects too, since an ordinary open of an erased entity fails and its flag
    // could not be read.
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
    const bool result = object->isErased();
    object->close();
    return result;
  };
  EXPECT_TRUE(erased(converted));
  EXPECT_TRUE(erased(used));
  EXPECT_FALSE(erased(untouched));
}

}  // namespace
