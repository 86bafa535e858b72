// The texts of products in a drawing opened as the host opens a file: a straight with a
// product text and a room text, saved, read into a document of its own and made current.
// Its products give exactly the parts of both text blocks, the outline block copies their
// texts, and the parts move to the layers of the workspace's layer template.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OutlineTestProducts.h"
#include "OutlineTestSupport.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcDbText.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "room_text/GetTextObjectIds.h"
#include "room_text/MoveTextBlockToLayers.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvPlaneProjectionSettings.h"
#include "settings/MvProjectSettings.h"
#include "support/BlockRecords.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Append;

// Each test starts from a drawing that was built in memory, saved, read back and made the current
// document. Object ids belong to one database, so the fixture carries the product and the ten text
// parts across the file by their handles and looks up new ids in the opened drawing. Those ids
// then feed three separate operations: finding the parts from the product, copying the texts into
// the outline block, and moving one text block to template layers. The template switch and the
// workspace are shared by the whole program, so the destructor resets them before it closes the
// document.
constexpr const wchar_t* kTarget = L"PLAN";

class ProductTextsOpened : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    outline_test::RegisterEntityClasses();
    // A static initializer runs once, so a repeated suite set-up does not register the class
    // again. The hierarchy is rebuilt after rxInit, since it has to take in the new class.
    static const bool registered = [] {
      MvAcRoomTextController::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }

  ProductTextsOpened() {
    // This database lives only until the end of the constructor. Nothing but the handles and the
    // saved file is carried over from it.
    AcDbDatabase db;
    db.loadLineTypeFile(L"AERODUX_*", outline_test::kLinetypeFile.c_str());
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The block exists before the save, so the opened drawing already has the target that the
    // outline test fills.
    aerodux::test::AddBlockRecord(db, kTarget);
    auto* straight = new VCircStraight(200, 1000);
    straight->SetDiscipline("Ventilation");
    straight->situation.origin = AcGePoint3d(1000, 0, 0);
    const AcDbObjectId product = aerodux::test::AppendProduct(db, straight);
    const AcDbObjectId frame = aerodux::test::AddBlockRecord(db, L"FRAME");
    const auto line = [&](double y) { return Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0))); };
    const auto text = [&](const wchar_t* s, double y) {
      return Append(db, new AcDbText(AcGePoint3d(1200, y, 0), s, AcDbObjectId::kNull, 100, 0));
    };
    const auto polyline = [&] {
      auto* made = new AcDbPolyline;
      made->addVertexAt(0, AcGePoint2d(0, 0));
      made->addVertexAt(1, AcGePoint2d(10, 0));
      return Append(db, made);
    };

    // In the order the parts are given: the product text's block, texts, leader and row
    // line, then the room text's block, text, leader, further entity and frame.
    const std::vector<AcDbObjectId> parts = {
        Append(db, new AcDbBlockReference(AcGePoint3d(1200, 300, 0), frame)),
        text(L"q=20 l/s", 300),
        text(L"d200", 500),
        line(10),
        polyline(),
        Append(db, new AcDbBlockReference(AcGePoint3d(3000, 300, 0), frame)),
        text(L"Room 1", 900),
        line(20),
        line(30),
        polyline()};
    // The controllers tie the loose entities together: each names its block, texts, leader and
    // lines by id, and the product they belong to. Both name the same product, so a search from
    // that product must reach the parts of both.
    auto* productText = new MvAcTextController;
    productText->textBlockId = parts[0];
    productText->textIds = {parts[1], parts[2]};
    productText->leaderId = parts[3];
    productText->rowLines = {{parts[4], 0, false}};
    productText->productIds = {product};
    // The controller is added to the database while open and closed afterwards, so that it is
    // complete when the drawing is saved.
    AddTextControllerToDictionary(&db, productText);
    productText->close();
    auto* roomText = new MvAcRoomTextController;
    roomText->textBlockId = parts[5];
    roomText->textIds = {parts[6]};
    roomText->leaderId = parts[7];
    roomText->extraIds = {parts[8]};
    roomText->frameIds = {parts[9]};
    roomText->productIds = {product};
    AddRoomTextControllerToDictionary(&db, roomText);
    roomText->close();

    // The product goes first, so after the reload ids[0] is the product and ids[i + 1] is
    // parts[i]. Product and Parts rely on this.
    handles.push_back(product.handle());
    for (const AcDbObjectId& id : parts) handles.push_back(id.handle());
    EXPECT_EQ(db.saveAs(file.wstring().c_str()), Acad::eOk);
    // Cleared before the local database is destroyed at the end of the constructor.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);

    // As the host's OPEN: read into a database of its own, a document over it made current.
    auto loaded = std::make_unique<AcDbDatabase>(false);
    EXPECT_EQ(loaded->readDwgFile(file.wstring().c_str()), Acad::eOk);
    // Ownership of the database moves to the document, so from here on it is reached through the
    // working database.
    document = acDocManager->appendDocument(std::move(loaded), file.wstring());
    EXPECT_EQ(acDocManager->activateDocument(document), Acad::eOk);
    drawing = acdbHostApplicationServices()->workingDatabase();
    ids.clear();
    for (const AcDbHandle& handle : handles) {
      AcDbObjectId id;
      // With false, a handle missing from the file is reported as an error and no new entry is
      // made for it.
      EXPECT_EQ(drawing->getAcDbObjectId(id, false, handle), Acad::eOk);
      ids.push_back(id);
    }
  }
  ~ProductTextsOpened() override {
    MvAcMain::ProjSettings().useLayerTemplate = false;
    MvAcMain::workspace.SetLayerTemplate(nullptr);
    acDocManager->closeDocument(document);
  }

  AcDbObjectId Product() const { return ids[0]; }
  std::vector<AcDbObjectId> Parts() const { return {ids.begin() + 1, ids.end()}; }

  // Gives the layer name, or "?" when the entity cannot be opened. The name is copied before the
  // entity is closed.
  std::wstring Layer(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return L"?";
    std::wstring layer = entity->layer();
    entity->close();
    return layer;
  }

  aerodux::test::TempDir dir;
  // Built from dir, which therefore has to be declared before it.
  std::filesystem::path file = dir / "texts.drw";
  std::vector<AcDbHandle> handles;  // the product's, then the parts'
  std::vector<AcDbObjectId> ids;    // the same in the opened drawing
  AcApDocument* document = nullptr;
  AcDbDatabase* drawing = nullptr;
};

TEST_F(ProductTextsOpened, TheProductsGiveExactlyThePartsOfTheirTextBlocks) {
  AcDbObjectIdArray found;
  GetTextObjectIds(drawing, std::set<AcDbObjectId>{Product()}, found);
  std::vector<AcDbObjectId> list;
  for (int i = 0; i < found.length(); ++i) list.push_back(found.at(i));
  // Compared without sorting, so the order matters as well: the product text's five parts, then
  // the room text's five, none twice.
  EXPECT_EQ(list, Parts());
}

TEST_F(ProductTextsOpened, TheOutlineBlockCopiesTheTexts) {
  MvProductTable table;
  MvAcEntity* entity = OpenMvAcEntity(Product(), AcDb::kForRead);
  ASSERT_NE(entity, nullptr);
  // The table gets a clone, so the entity can be closed before the outline is made.
  table.AddProduct(dynamic_cast<MvProduct*>(entity->GetProduct()->Clone()));
  entity->close();
  MvPlaneProjectionSettings settings;
  settings.productsOnly = false;
  settings.otherObjectsMode = 0;
  settings.includeTexts = true;
  // The name given here has to be the same as kTarget, since the texts are read back from that
  // block.
  MvAcPlaneProjectionCreator creator(drawing, "PLAN", &MvAcMain::workspace, true);
  creator.CreateOutlineBlock(&table, &settings, nullptr, AcDbObjectId::kNull);
  std::vector<std::wstring> texts;
  outline_test::ForEachEntity(
      *drawing, [&](AcDbEntity* copied) {
        if (auto* text = AcDbText::cast(copied)) texts.push_back(text->textString());
      },
      kTarget);
  // The order of copying is not under test. Sorting goes by character code, which puts the capital
  // R before d and q.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"Room 1", L"d200", L"q=20 l/s"}));
}

TEST_F(ProductTextsOpened, TheTextBlockMovesToTheLayersOfTheTemplate) {
  MvLayerTemplate layers;
  int position = 0;
  // Two patterns, so that texts and lines can be told apart by the layer they end on.
  layers.AddPattern("Text")->ParseExpression("AX-TEXT", position);
  layers.AddPattern("Textline")->ParseExpression("AX-LINE", position);
  // Only the text layer is made in advance. The test makes no AX-LINE, yet expects the lines to
  // end on it.
  MvAcCreateLayer(drawing, "AX-TEXT");
  {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(drawing->getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt(L"AX-TEXT", record, AcDb::kForWrite), Acad::eOk);
    table->close();
    // Locked on purpose: the move has to put texts on this layer all the same, and the end of the
    // test expects it unlocked.
    record->setIsLocked(true);
    record->close();
  }
  const std::vector<AcDbObjectId> all = Parts();
  // Opens all ten parts for write but hands over only the five of the product text. It returns
  // nothing, as the ASSERT macros need a void function.
  const auto move = [&] {
    MvAcEntity* productEntity = nullptr;
    MvProduct* product = OpenProduct(Product(), productEntity, AcDb::kForRead);
    ASSERT_NE(product, nullptr);
    std::vector<AcDbEntity*> opened;
    for (const AcDbObjectId& id : all) {
      AcDbEntity* entity = nullptr;
      ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
      opened.push_back(entity);
    }
    // The product text's texts; its row line; its leader and block reference.
    MoveTextBlockToLayers({AcDbText::cast(opened[1]), AcDbText::cast(opened[2])}, {opened[4]}, opened[3], opened[0],
                          {product}, {});
    // Closed here so that Layer can open the same entities for read after the move.
    for (AcDbEntity* entity : opened) entity->close();
    productEntity->close();
  };
  // The layer of the first text, which also serves as the expected layer of the room text's block
  // at the end.
  const std::wstring before = Layer(all[1]);
  MvAcMain::ProjSettings().useLayerTemplate = true;
  move();  // no template on the workspace: nothing moves
  EXPECT_EQ(Layer(all[1]), before);
  MvAcMain::workspace.SetLayerTemplate(&layers);
  move();
  EXPECT_EQ(Layer(all[1]), L"AX-TEXT");
  EXPECT_EQ(Layer(all[2]), L"AX-TEXT");
  // Indexes 0, 3 and 4 are the block reference, the leader and the row line, which follow the
  // "Textline" pattern.
  for (int i : {0, 3, 4}) EXPECT_EQ(Layer(all[i]), L"AX-LINE") << i;
  EXPECT_EQ(Layer(all[5]), before) << "the room text's block is not among the parts moved";
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(drawing->getSymbolTable(table, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* record = nullptr;
  ASSERT_EQ(table->getAt(L"AX-TEXT", record, AcDb::kForRead), Acad::eOk);
  table->close();
  EXPECT_FALSE(record->isLocked());
  record->close();
}

}  // namespace
