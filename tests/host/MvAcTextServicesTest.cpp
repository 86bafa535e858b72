// The services around the text controllers: the pattern registry and pattern copies,
// the text objects of products, moving controllers between entities, unlocking layers
// and the text of product patterns.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLayout.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "product/MvProductTable.h"
#include "settings/MvProjectSettings.h"
#include "arx/AcDbText.h"
#include "room_text/GetTextObjectIds.h"
#include "room_text/MoveTextBlockToLayers.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "room_text/MvAcTextServices.h"
#include "room_text/MvLayerTemplate.h"
#include "room_text/MvTextPatternRegistry.h"
#include "room_text/MvTextTemplate.h"

namespace {

// Copies the ids into a std::vector, which EXPECT_EQ can compare and print. Order, duplicates and
// null ids are kept, so a comparison covers all three.
std::vector<AcDbObjectId> Ids(const AcDbObjectIdArray& ids) {
  std::vector<AcDbObjectId> list;
  for (int i = 0; i < ids.length(); ++i) list.push_back(ids.at(i));
  return list;
}

// Each case gets its own empty drawing, which is the working database for as long as the case
// runs. The destructor body runs before the members are destroyed, so the host has let go of db by
// the time it goes away.
class TextServices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }
  TextServices() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~TextServices() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId Line(double y) {
    return hosttest::Append(db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }
  // Enters the controller into its dictionary and closes it.
  AcDbObjectId Add(MvAcTextController* controller) {
    AddTextControllerToDictionary(&db, controller);
    // The id is read while the controller is still open; after close() the pointer is no longer
    // ours to use.
    const AcDbObjectId id = controller->objectId();
    controller->close();
    return id;
  }
  AcDbObjectId Add(MvAcRoomTextController* controller) {
    AddRoomTextControllerToDictionary(&db, controller);
    const AcDbObjectId id = controller->objectId();
    controller->close();
    return id;
  }
  static std::string HandleText(const AcDbObjectId& id) { return MvAcProductInterface::HandleToString(id.handle()); }
  // Looks the dictionary up without having it made. A dictionary that is found is closed again at
  // once, because an object left open for read cannot be opened for write later.
  bool HasDictionary(const wchar_t* name) {
    AcDbDictionary* dictionary = MvAcGetProgramDictionary(&db, name, AcDb::kForRead, false);
    if (dictionary != nullptr) dictionary->close();
    return dictionary != nullptr;
  }

  // Whether the layer is locked, after locking it when asked to.
  bool Locked(const wchar_t* name, bool lock = false) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    // Opened for write even for a mere query, so that one open serves both the locking and the
    // reading.
    AcDbLayerTableRecord* record = nullptr;
    EXPECT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
    table->close();
    // A missing layer has already failed the expectation above and then counts as not locked.
    if (record == nullptr) return false;
    if (lock) record->setIsLocked(true);
    const bool result = record->isLocked();
    record->close();
    return result;
  }

  AcDbDatabase db;
};

TEST_F(TextServices, TheRegistryGivesTheLowestFreeKey) {
  // The pattern table belongs to the whole process, so keys left by other cases would shift the
  // numbers expected here.
  ModuleTextPatternTable().clear();
  for (int expected : {0, 1, 2}) EXPECT_EQ(RegisterTextPattern(std::make_unique<MvTextPattern>()), expected);
  // Frees the lowest key while 1 and 2 stay in use. The next pattern must then get 0 and not 3,
  // which shows that gaps are filled before the range grows.
  ReleaseTextPattern(0);
  EXPECT_EQ(FindTextPattern(0), nullptr);
  int key = -1;
  MvTextPattern* made = NewRegisteredTextPattern(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(FindTextPattern(0), made);
  // Releasing a key that is not in use is allowed and leaves the three entries alone.
  ReleaseTextPattern(7);
  EXPECT_EQ(ModuleTextPatternTable().size(), 3u);
  for (int k : {0, 1, 2}) ReleaseTextPattern(k);
  EXPECT_TRUE(ModuleTextPatternTable().empty());
}

TEST_F(TextServices, APatternCopyOutlivesItsSource) {
  auto source = std::make_unique<MvTextPattern>();
  int position = 0;
  ASSERT_EQ(source->ParseExpression("q='FLOW' l/s", position), MvTextPattern::Parsed);
  source->name = "Flow";
  std::unique_ptr<MvTextPattern> copy = CopyTextPattern(source.get());
  // The source goes before the copy is looked at, so items or text still shared between the two
  // would show up here.
  source.reset();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetItems().size(), 3u);
  EXPECT_EQ(copy->GetUnparsedExpression(), "q='FLOW' l/s");
  // The copy takes over the items and the expression but not the name: "Flow" stays behind with
  // the source.
  EXPECT_TRUE(copy->name.empty());
  EXPECT_EQ(CopyTextPattern(nullptr), nullptr);
}

TEST_F(TextServices, NothingIsAppendedForNoEntitiesOrWithoutControllers) {
  AcDbObjectIdArray ids;
  const AcDbObjectId kept = Line(0);
  // The array starts with one id because GetTextObjectIds appends to what the caller already has
  // and must not clear it.
  ids.append(kept);
  GetTextObjectIds(&db, std::set<AcDbObjectId>{Line(1)}, ids);
  EXPECT_EQ(Ids(ids), std::vector<AcDbObjectId>{kept});
  // Looking adds nothing the drawing would save: a missing dictionary stays missing.
  EXPECT_FALSE(HasDictionary(L"TEXT_CONTROL_OBJECT"));
  EXPECT_FALSE(HasDictionary(L"ROOMTEXT_CONTROL_OBJECT"));
  // Now there is a controller to be found, but an empty set of entities matches none of its
  // products.
  auto* controller = new MvAcTextController;
  controller->textBlockId = Line(2);
  controller->productIds = {Line(3)};
  Add(controller);
  GetTextObjectIds(&db, std::set<AcDbObjectId>{}, ids);
  EXPECT_EQ(ids.length(), 1);
  // A null id is dropped, so callers can pass an unset leader or text id without checking it
  // first.
  AppendObjectId(ids, AcDbObjectId());
  EXPECT_EQ(ids.length(), 1);
}

// The ids come out controller by controller, those of the product texts first and the room texts
// after them. Lines stand in for every part, since only their ids matter here.
TEST_F(TextServices, EveryControllerOfAProductGivesItsParts) {
  const AcDbObjectId product = Line(100);
  const AcDbObjectId other = Line(101);
  std::vector<AcDbObjectId> l;
  for (int i = 0; i < 12; ++i) l.push_back(Line(i));
  auto* first = new MvAcTextController;
  first->textBlockId = l[0];
  // The null id among the texts leaves no entry in the result.
  first->textIds = {l[1], AcDbObjectId()};
  first->blockIds = {l[2]};
  first->rowLines = {{l[3], 0, true}};
  first->productIds = {product};
  Add(first);
  // Lists only the other product, so its block l[11] must be missing from the result.
  auto* unrelated = new MvAcTextController;
  unrelated->textBlockId = l[11];
  unrelated->productIds = {other};
  Add(unrelated);
  auto* second = new MvAcTextController;
  second->textBlockId = l[4];
  // Shares l[1] with the first controller. The result holds it twice, so duplicates are not
  // removed between controllers.
  second->textIds = {l[1]};
  second->leaderId = l[5];
  // One matching product in the list is enough, even when it is not the first.
  second->productIds = {other, product};
  Add(second);
  auto* room = new MvAcRoomTextController;
  room->textBlockId = l[6];
  room->textIds = {l[7]};
  room->leaderId = l[8];
  room->extraIds = {l[9]};
  room->frameIds = {l[10]};
  room->productIds = {product};
  Add(room);

  AcDbObjectIdArray ids;
  GetTextObjectIds(&db, std::set<AcDbObjectId>{product}, ids);
  // Within a product text the order is block, texts, blocks and row lines, with the leader after
  // the texts in the second controller. A room text gives block, texts, leader, extra ids and
  // frames.
  EXPECT_EQ(Ids(ids), (std::vector<AcDbObjectId>{l[0], l[1], l[2], l[3], l[4], l[1], l[5], l[6], l[7], l[8], l[9],
                                                 l[10]}));

  // By table: the products' handles name the entities; an unknown handle makes no id.
  MvProductTable table;
  auto* known = new TestDuct;
  known->handle.text = HandleText(product);
  table.AddProduct(known);
  auto* unknown = new TestDuct;
  unknown->handle.text = "FFFFF0";
  table.AddProduct(unknown);
  AcDbObjectIdArray byTable;
  GetTextObjectIds(&db, &table, byTable);
  EXPECT_EQ(Ids(byTable), Ids(ids));
  AcDbObjectId none;
  // Confirms what the table case rests on: no object in this drawing has the handle FFFFF0.
  EXPECT_NE(db.getAcDbObjectId(none, false, AcDbHandle(0xFFFFF0)), Acad::eOk);
}

// A transfer has two sides to keep in step: the ids listed in the controllers and the persistent
// reactors on the entities. If only one side moved, a controller would list an entity that no
// longer notifies it.
TEST_F(TextServices, ControllersMoveToTheNewEntity) {
  const AcDbObjectId oldId = hosttest::AppendProduct(db, hosttest::NewTestProduct(0));
  const AcDbObjectId newId = hosttest::AppendProduct(db, hosttest::NewTestProduct(1));
  const AcDbObjectId kept = Line(5);
  auto* text = new MvAcTextController;
  // The old id stands in the list twice with a foreign one between, to show that each occurrence
  // is replaced and the order is kept.
  text->productIds = {oldId, kept, oldId};
  text->modifiedIds = {kept};
  const AcDbObjectId textId = Add(text);
  auto* room = new MvAcRoomTextController;
  room->productIds = {oldId};
  room->modifiedIds = {oldId};
  const AcDbObjectId roomId = Add(room);
  MvAcEntity* entity = OpenMvAcEntity(oldId, AcDb::kForWrite);
  ASSERT_NE(entity, nullptr);
  entity->addPersistentReactor(textId);
  entity->addPersistentReactor(roomId);
  // Closed before the transfer, which has to open the entity for write itself to take the reactors
  // off.
  entity->close();

  TransferTextControllers("FFFFF0", HandleText(newId));  // unresolved: nothing moves
  entity = OpenMvAcEntity(oldId, AcDb::kForRead);
  EXPECT_TRUE(entity->hasPersistentReactor(textId));
  entity->close();

  TransferTextControllers(HandleText(oldId), HandleText(newId));
  MvAcTextController* movedText = nullptr;
  ASSERT_EQ(acdbOpenObject(movedText, textId, AcDb::kForRead), Acad::eOk);
  // Both places of the old id now hold the new one, and the unrelated line keeps its place in the
  // middle.
  EXPECT_EQ(movedText->productIds, (std::vector<AcDbObjectId>{newId, kept, newId}));
  EXPECT_TRUE(movedText->modifiedIds.empty());
  movedText->close();
  MvAcRoomTextController* movedRoom = nullptr;
  ASSERT_EQ(acdbOpenObject(movedRoom, roomId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(movedRoom->productIds, std::vector<AcDbObjectId>{newId});
  // Emptied; the new entity, changed by taking the reactor, then tells the room text.
  EXPECT_EQ(movedRoom->modifiedIds, std::set<AcDbObjectId>{newId});
  movedRoom->close();
  // The reactors have left the old entity and sit on the new one, for both kinds of controller.
  for (const auto& [id, has] : {std::pair{oldId, false}, std::pair{newId, true}}) {
    entity = OpenMvAcEntity(id, AcDb::kForRead);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->hasPersistentReactor(textId), has);
    EXPECT_EQ(entity->hasPersistentReactor(roomId), has);
    entity->close();
  }
}

TEST_F(TextServices, ALockedLayerIsUnlocked) {
  MvAcCreateLayer(&db, "TEXTS");
  ASSERT_TRUE(Locked(L"TEXTS", true));
  MvAcUnlockLayer(&db, "TEXTS");
  EXPECT_FALSE(Locked(L"TEXTS"));
  // Calls that find nothing to do: a layer already unlocked, a name the drawing does not have, and
  // no database at all. None of them may change the layer.
  MvAcUnlockLayer(&db, "TEXTS");
  MvAcUnlockLayer(&db, "NONE");
  MvAcUnlockLayer(nullptr, "TEXTS");
  EXPECT_FALSE(Locked(L"TEXTS"));
}

// Layer names are made from the template's patterns and the product's system name. With "KX1" the
// pattern T-'SYSTEM' gives T-KX1 for texts and L-'SYSTEM' gives L-KX1 for lines. Both the project
// setting and a template on the workspace are needed before anything moves.
TEST_F(TextServices, TheTextBlockGoesToTheLayersOfTheTemplate) {
  MvLayerTemplate layers;
  int position = 0;
  layers.AddPattern("Text")->ParseExpression("T-'SYSTEM'", position);
  layers.AddPattern("Textline")->ParseExpression("L-'SYSTEM'", position);
  std::unique_ptr<MvProduct> product(hosttest::NewTestProduct(0));
  product->systemName = "KX1";
  MvAcCreateLayer(&db, "T-KX1");
  // The target layer of the text exists and is locked beforehand, so the move also has to unlock
  // it. The layer for the lines is not made here.
  ASSERT_TRUE(Locked(L"T-KX1", true));
  AcDbText* text = nullptr;
  AcDbLine* line = nullptr;
  AcDbLine* single = nullptr;
  ASSERT_EQ(acdbOpenObject(text, hosttest::Append(db, new AcDbText(AcGePoint3d(0, 0, 0), L"q=20")), AcDb::kForWrite),
            Acad::eOk);
  ASSERT_EQ(acdbOpenObject(line, Line(0), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(single, Line(1), AcDb::kForWrite), Acad::eOk);
  // The entities stay open for write over all three calls, so each call meets the same objects in
  // the state the last one left.
  const auto move = [&] { MoveTextBlockToLayers({text}, {line}, single, nullptr, {product.get()}, {}); };
  const std::wstring before = text->layer();
  MvAcMain::ProjSettings().useLayerTemplate = true;
  move();  // no template on the workspace
  EXPECT_EQ(text->layer(), before);
  MvAcMain::workspace.SetLayerTemplate(&layers);
  // The reverse of the first try: a template is set, but the project does not use it.
  MvAcMain::ProjSettings().useLayerTemplate = false;
  move();
  EXPECT_EQ(text->layer(), before);
  MvAcMain::ProjSettings().useLayerTemplate = true;
  move();
  // The workspace and the settings outlive this case while the template is a local, so both are
  // put back before the results are checked.
  MvAcMain::workspace.SetLayerTemplate(nullptr);
  MvAcMain::ProjSettings().useLayerTemplate = false;
  EXPECT_EQ(text->layer(), L"T-KX1");
  EXPECT_FALSE(Locked(L"T-KX1"));
  EXPECT_EQ(line->layer(), L"L-KX1");
  EXPECT_EQ(single->layer(), L"L-KX1");
  // The casts give the list one element type, which the loop needs to deduce it.
  for (AcDbEntity* entity : {static_cast<AcDbEntity*>(text), static_cast<AcDbEntity*>(line),
                             static_cast<AcDbEntity*>(single)}) {
    entity->close();
  }
}

// Patterns and products are paired by position and the texts are joined without a separator. The
// line break inside the second pattern is dropped, so "ab" and "c\r\nd" give "abcd".
TEST_F(TextServices, TheTextOfProductPatterns) {
  MvTextPattern first;
  MvTextPattern second;
  int position = 0;
  first.ParseExpression("ab", position);
  second.ParseExpression("c\r\nd", position);
  std::unique_ptr<MvProduct> one(hosttest::NewTestProduct(0));
  std::unique_ptr<MvProduct> two(hosttest::NewTestProduct(1));
  EXPECT_EQ(GetProductsText({&first, &second}, {one.get(), two.get()}), "") << "no text template";
  MvTextTemplate textTemplate;
  MvAcMain::workspace.SetTextTemplate(&textTemplate);
  EXPECT_EQ(GetProductsText({&first, &second}, {one.get(), two.get()}), "abcd");
  // The second pattern has no product to go with it and adds nothing.
  EXPECT_EQ(GetProductsText({&first, &second}, {one.get()}), "ab");
  // The template is a local, so the workspace must not keep its address beyond this case.
  MvAcMain::workspace.SetTextTemplate(nullptr);
}

// The key is empty in model space and without a drawing. On a paper space tab it is the number of
// the tab, a dot and the value of CVPORT.
TEST_F(TextServices, TheViewportKeyNamesTheLayoutTabAndItsViewport) {
  EXPECT_EQ(GetCurrentViewportKey(), "") << "model space";
  AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
  AcDbObjectId layout, block;
  for (const wchar_t* name : {L"Model", L"Layout1", L"Layout2"}) {
    ASSERT_EQ(layouts->createLayout(name, layout, block, &db), Acad::eOk);
  }
  // Making layouts does not leave the Model tab, so the key is still empty.
  EXPECT_EQ(GetCurrentViewportKey(), "");
  ASSERT_EQ(layouts->setCurrentLayout(L"Layout2", &db), Acad::eOk);
  EXPECT_EQ(GetCurrentViewportKey(), "2.1") << "the paper space view itself";
  resbuf viewport;
  viewport.restype = RTSHORT;
  // CVPORT is a short, which a resbuf carries in rint together with the type RTSHORT.
  viewport.resval.rint = 3;
  ASSERT_EQ(acedSetVar(L"CVPORT", &viewport), RTNORM);
  EXPECT_EQ(GetCurrentViewportKey(), "2.3");
  ASSERT_EQ(layouts->setCurrentLayout(L"Model", &db), Acad::eOk);
  EXPECT_EQ(GetCurrentViewportKey(), "");
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(GetCurrentViewportKey(), "") << "no drawing";
}

}  // namespace
