// The editor reactor's bookkeeping of copies (within a drawing and into another one), the
// per-document grip-command record, and the start-up routines that make activators.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>
#include <vector>

#include "EntityTestSupport.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcEditor.h"
#include "room_text/MvAcEntityEditReactor.h"
#include "module/MvAcStartupRoutines.h"
#include "arx/AcDbDictionary.h"
#include "host/MvAcBlocks.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "support/BlockRecords.h"
#include "win/WinModule.h"
#include "win/WinResource.h"

// Every fixture test starts with a fresh active document and the reactor under test added to the
// editor, so cloning objects in its database is enough to set the reactor to work. A test builds
// products, controllers or activators, clones them, and then follows the id map from sources to
// copies and reopens both to compare their links. The reactor's revision flag and its per-document
// records are static and outlive a fixture, so teardown resets the flag and closes the documents.
// The tests at the end use no fixture and check the routines for set groups and discipline systems
// on their own table and settings.
class MvAcEntityEditReactorTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite, so the classes are registered
  // before a fixture creates an entity.
  static void SetUpTestSuite() { hosttest::RegisterClassesWithTextControllers(); }
  MvAcEntityEditReactorTest() {
    document = acDocManager->appendDocument(std::make_unique<AcDbDatabase>());
    // The document has to be active, because the grip-command record is looked up for the active
    // document and no call here names one.
    acDocManager->activateDocument(document);
    // A borrowed pointer: the database was moved into the document and goes when the document
    // closes.
    db = document->database();
    acedEditor->addReactor(&reactor);
  }
  // The reactor is a member and is destroyed after this body, so it must leave the editor first,
  // or the editor would keep a pointer to a dead object.
  ~MvAcEntityEditReactorTest() override {
    acedEditor->removeReactor(&reactor);
    // Static, so a test that turned it off would otherwise change the tests that run after it.
    MvAcEntityEditReactor::reviseBlockActivators = true;
    while (acDocManager->documentCount() > 0) acDocManager->closeDocument(acDocManager->documents().back());
  }

  // Gives the record of whichever document is active at the time of the call. Call it again after
  // activating another document instead of keeping the reference.
  static MvAcEntityEditReactor::CDocData& Record() { return MvAcEntityEditReactor::DocVars.docData(); }
  static size_t RecordCount() { return MvAcEntityEditReactor::DocVars.dataCount(); }

  AcDbObjectId ModelSpace() const { return aerodux::test::BlockRecordId(*db, ACDB_MODEL_SPACE); }
  // Keeps the order of the block table record, on which Activated depends to find the newest
  // entity at the back.
  std::vector<AcDbObjectId> Entities() const {
    AcDbBlockTableRecord* model = nullptr;
    acdbOpenObject(model, ModelSpace(), AcDb::kForRead);
    std::vector<AcDbObjectId> ids = model->entityIds();
    model->close();
    return ids;
  }
  static std::string HandleOf(AcDbObjectId id) { return MvAcProductInterface::HandleToString(id.handle()); }
  AcDbObjectId Duct(double x) { return hosttest::AppendProduct(*db, hosttest::NewTestProduct(x)); }
  // Copies the objects into model space; the map is the caller's.
  void Copy(std::initializer_list<AcDbObjectId> ids, AcDbIdMapping& map) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    // A fatal assertion leaves only this helper, not the calling test, which then goes on with
    // whatever the map holds. The callers that need a copy therefore test its id themselves.
    ASSERT_EQ(db->deepCloneObjects(array, ModelSpace(), map), Acad::eOk);
  }
  // A null result means that the source has no entry in the map. Tests use that as the sign that
  // an object was not copied.
  static AcDbObjectId CopyOf(const AcDbIdMapping& map, AcDbObjectId source) {
    AcDbIdPair pair(source, AcDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : AcDbObjectId::kNull;
  }
  // Returns a clone owned by the caller, so the entity is closed again before the test looks at
  // the product. Null when the entity cannot be opened.
  static std::unique_ptr<MvProduct> ProductOf(AcDbObjectId id) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    if (entity == nullptr) return nullptr;
    std::unique_ptr<MvProduct> copy(static_cast<MvProduct*>(entity->GetProduct()->Clone()));
    entity->close();
    return copy;
  }
  // A block reference with an activator made by the start-up routine.
  AcDbObjectId Activated(AcDbObjectId& activator) {
    const AcDbObjectId block = hosttest::AddBlock(*db, L"PART");
    const AcDbObjectId reference = hosttest::Append(*db, new AcDbBlockReference(AcGePoint3d(5, 0, 0), block));
    // The result belongs to the caller and is not needed here; the activator in the drawing is
    // found through its id instead.
    delete MvAcCreateBlockActivator(db, reference, hosttest::NewTestProduct(0));
    // Takes the entity appended last for the activator, so nothing may be added to model space
    // between the routine and this line.
    activator = Entities().back();
    return reference;
  }
  // A set, because the order of the members in the group does not matter to the tests. A group
  // that cannot be opened gives an empty set, which fails the comparison with an expected pair.
  static std::set<AcDbObjectId> GroupOf(AcDbObjectId group) {
    AcDbGroup* opened = nullptr;
    if (acdbOpenObject(opened, group, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObjectIdArray ids;
    opened->allEntityIds(ids);
    opened->close();
    return {ids.begin(), ids.end()};
  }
  // The id must be that of an existing activator, since the pointer is used without a check.
  static AcDbObjectId GroupIdOf(AcDbObjectId activator) {
    MvAcBlockActivator* opened = nullptr;
    acdbOpenObject(opened, activator, AcDb::kForRead);
    const AcDbObjectId group = opened->blockGroup;
    opened->close();
    return group;
  }

  // A plain line stands in for row texts, leaders, blocks and row lines alike, as the controllers
  // refer to these by object id. Different y values only keep the lines apart.
  AcDbObjectId Line(double y) {
    return hosttest::Append(*db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }
  // Stores the controller in its dictionary and attaches it to every object it names, as
  // the text builders leave it.
  template <class Controller>
  AcDbObjectId Store(Controller* controller, std::initializer_list<AcDbObjectId> named) {
    // Chosen at compile time, so each controller type goes through the function for its own
    // dictionary.
    if constexpr (std::is_same_v<Controller, MvAcTextController>) {
      AddTextControllerToDictionary(db, controller);
    } else {
      AddRoomTextControllerToDictionary(db, controller);
    }
    // The id has to be read while the controller is open; after close() the pointer must not be
    // used any more.
    const AcDbObjectId id = controller->objectId();
    controller->close();
    for (const AcDbObjectId& object : named) {
      AcDbObject* opened = nullptr;
      if (acdbOpenObject(opened, object, AcDb::kForWrite) != Acad::eOk) continue;
      // The link from the object back to the controller. It is separate from the ids stored in the
      // controller, so a test has to check both directions.
      opened->addPersistentReactor(id);
      opened->close();
    }
    return id;
  }
  // An object that cannot be opened, a null id for example, counts as carrying nothing.
  static bool Carries(AcDbObjectId object, AcDbObjectId reactor) {
    AcDbObject* opened = nullptr;
    if (acdbOpenObject(opened, object, AcDb::kForRead) != Acad::eOk) return false;
    const bool carries = opened->hasPersistentReactor(reactor);
    opened->close();
    return carries;
  }
  // The controllers in the dictionary of the name, in its order.
  std::vector<AcDbObjectId> Controllers(AcDbDatabase* in, const wchar_t* name) const {
    std::vector<AcDbObjectId> ids;
    // Without a dictionary of that name the list is empty, the same as for a dictionary without
    // entries.
    AcDbDictionary* dictionary = MvAcGetProgramDictionary(in, name, AcDb::kForRead, false);
    if (dictionary == nullptr) return ids;
    AcDbDictionaryIterator* it = dictionary->newIterator();
    for (; !it->done(); it->next()) ids.push_back(it->objectId());
    // The iterator belongs to the caller and is deleted while its dictionary is still open.
    delete it;
    dictionary->close();
    return ids;
  }

  MvAcEntityEditReactor reactor;
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;
};

namespace {

using EditReactor = MvAcEntityEditReactorTest;

// One connection is copied twice. With both ends in the same map, the partner handle in each copy
// can be changed from the source to the other copy. With a alone there is no partner copy to point
// to, so the connection has to go instead of leading back to b.
TEST_F(EditReactor, ConnectedCopiesStayConnectedCopyToCopyAndALoneCopyLosesTheConnection) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  {
    MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
    MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
    // Joint 2 of a meets joint 0 of b; the checks below read the same joint back as joints[2u].
    ASSERT_TRUE(first->ConnectWith(second, 2, 0));  // a's soft joint meets b
    // Both entities are closed before the copy, because cloning has to open them itself.
    second->close();
    first->close();
  }
  AcDbIdMapping both;
  Copy({a, b}, both);
  const AcDbObjectId a2 = CopyOf(both, a);
  const AcDbObjectId b2 = CopyOf(both, b);
  ASSERT_FALSE(a2.isNull());
  ASSERT_FALSE(b2.isNull());
  ASSERT_EQ(ProductOf(a2)->connections.size(), 1);
  EXPECT_EQ(ProductOf(a2)->connections.GetAt(0)->otherHandle.text, HandleOf(b2));
  EXPECT_EQ(ProductOf(b2)->connections.GetAt(0)->otherHandle.text, HandleOf(a2));
  EXPECT_EQ(ProductOf(a2)->handle.text, HandleOf(a2));
  EXPECT_NE(ProductOf(a2)->joints[2u], nullptr) << "the soft joint keeps its partner";

  // A new map for the second copy, as the first one still leads from a to a2.
  AcDbIdMapping alone;
  Copy({a}, alone);
  const std::unique_ptr<MvProduct> single = ProductOf(CopyOf(alone, a));
  EXPECT_EQ(single->connections.size(), 0);
  EXPECT_EQ(single->joints[2u], nullptr) << "the freed soft joint is purged";
  EXPECT_EQ(ProductOf(a)->connections.size(), 1) << "the source keeps its connection";
}

// The source gets an extended data value and a locked position that a copy must not inherit, next
// to its own GUID. The source is read again afterwards to show that only the copy was changed.
TEST_F(EditReactor, EveryCopyGetsAFreshIdentity) {
  TestDuct* product = hosttest::NewTestProduct(0);
  product->SetExtendedData("RERIREV", "OLID", "42");
  product->positionLocked = true;
  const AcDbObjectId source = hosttest::AppendProduct(*db, product);
  AcDbIdMapping map;
  Copy({source}, map);
  const std::unique_ptr<MvProduct> copy = ProductOf(CopyOf(map, source));
  const std::unique_ptr<MvProduct> original = ProductOf(source);
  EXPECT_NE(copy->GetGuid(), original->GetGuid());
  // 38 characters are the braced form of a GUID: 32 hex digits, 4 hyphens and 2 braces.
  EXPECT_EQ(copy->GetGuid().size(), 38u);
  EXPECT_EQ(copy->productNumber, 0u);
  MvAcEntity* entity = OpenMvAcEntity(CopyOf(map, source), AcDb::kForRead);
  EXPECT_EQ(entity->GetProduct()->GetPieceLabel(), "") << "a clone would read the number as text";
  entity->close();
  EXPECT_FALSE(copy->positionLocked);
  // The start value survives if the lookup finds no entry, so the check below accepts both a
  // removed entry and an emptied one.
  std::string olid = "none";
  copy->GetExtendedDataValue("RERIREV", "OLID", olid);
  EXPECT_TRUE(olid.empty() || olid == "none") << olid;
  std::string model;
  // This value is not set in the test; it comes with the product from the support code.
  copy->GetExtendedDataValue("AERODUX", "SEL_MODEL", model);
  EXPECT_EQ(model, "Model A") << "other extended data stays";
  original->GetExtendedDataValue("RERIREV", "OLID", olid);
  EXPECT_EQ(olid, "42");
}

// The controller names a and b, but only a is cloned, so the controller stays behind. The copy of
// a must then not be left pointing at the source's controller, while a itself keeps it.
TEST_F(EditReactor, ACopyLosesItsLinkToATextControllerThatWasNotCopied) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  auto* controller = new MvAcTextController;
  controller->productIds = {a, b};  // b is not copied
  const AcDbObjectId controllerId = Store(controller, {a, b});

  AcDbIdMapping map;
  Copy({a}, map);
  EXPECT_FALSE(Carries(CopyOf(map, a), controllerId));
  EXPECT_TRUE(CopyOf(map, controllerId).isNull()) << "no controller is copied";
  EXPECT_EQ(Controllers(db, L"TEXT_CONTROL_OBJECT"), std::vector<AcDbObjectId>{controllerId});
  EXPECT_TRUE(Carries(a, controllerId));
}

// Fills each kind of id field the text controller has in these tests and copies all of the named
// objects, so every stored id has a copy to change to.
TEST_F(EditReactor, ATextControllerCopiedWithEverythingItNamesNamesTheCopies) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  auto* controller = new MvAcTextController;
  controller->textBlockId = Line(1);
  controller->textIds = {Line(2), Line(3)};
  controller->leaderId = Line(4);
  controller->blockIds = {Line(5)};
  controller->productIds = {a, b};
  // The three values are the polyline id, the row index and the above flag; the last two are not
  // ids and must come through the copy unchanged.
  controller->rowLines = {{Line(6), 1, true}};
  // The order matters: the list called stored below repeats it field by field, and the two are
  // compared by index.
  const std::vector<AcDbObjectId> named = {controller->textBlockId, controller->textIds[0], controller->textIds[1],
                                           controller->leaderId,    controller->blockIds[0], a,
                                           b,                       controller->rowLines[0].polylineId};
  const AcDbObjectId source = Store(controller, {named[0], named[1], named[2], named[3], named[4], a, b, named[7]});

  AcDbIdMapping map;
  AcDbObjectIdArray all;
  for (const AcDbObjectId& id : named) all.append(id);
  // Counted directly before the clone, so that the difference is made up of the clone's own
  // objects alone.
  const size_t objects = db->numObjects();
  ASSERT_EQ(db->deepCloneObjects(all, ModelSpace(), map), Acad::eOk);
  // Eight named objects give eight copies, and the controller's copy makes nine. A second
  // controller copy made for the other product would make it ten, even if no dictionary listed it.
  EXPECT_EQ(db->numObjects(), objects + named.size() + 1) << "no second copy left without owner";
  const AcDbObjectId copyId = CopyOf(map, source);
  ASSERT_FALSE(copyId.isNull());
  // Met through both copied products, the controller is copied once.
  EXPECT_EQ(Controllers(db, L"TEXT_CONTROL_OBJECT"), (std::vector<AcDbObjectId>{source, copyId}));
  AcDbDictionary* dictionary = MvAcGetProgramDictionary(db, L"TEXT_CONTROL_OBJECT", AcDb::kForRead, false);
  std::wstring key;
  ASSERT_EQ(dictionary->nameAt(copyId, key), Acad::eOk);
  const AcDbObjectId dictionaryId = dictionary->objectId();
  dictionary->close();
  // A leading asterisk marks an anonymous name, so the copy can stand beside the source without
  // taking over its key.
  EXPECT_EQ(key[0], L'*');

  MvAcTextController* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, copyId, AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> stored = {copy->textBlockId, copy->textIds[0], copy->textIds[1],
                                            copy->leaderId,    copy->blockIds[0], copy->productIds[0],
                                            copy->productIds[1], copy->rowLines[0].polylineId};
  EXPECT_EQ(copy->rowLines[0].rowIndex, 1);
  EXPECT_TRUE(copy->rowLines[0].above);
  // The objects were cloned into model space, but the controller's copy must belong to the
  // dictionary.
  EXPECT_EQ(copy->ownerId(), dictionaryId);
  copy->close();
  // The index in the trace tells the field: 0 is the text block, 1 and 2 the row texts, 3 the
  // leader, 4 the block, 5 and 6 the products, 7 the row line.
  for (size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored[i], CopyOf(map, named[i]));
    EXPECT_TRUE(Carries(stored[i], copyId));
    EXPECT_FALSE(Carries(stored[i], source));
    EXPECT_TRUE(Carries(named[i], source)) << "the sources keep their controller";
    EXPECT_FALSE(Carries(named[i], copyId));
  }
}

TEST_F(EditReactor, AControllerIsCopiedOnlyWhenItsIdsHaveCopies) {
  // The text controller: a null row text fails, a null leader passes; the room
  // controller's leader line is not looked at.
  struct Case {
    const char* name;
    bool room;
    bool nullRowText;
    // Whether the leader line is part of the selection; the product and the row line are copied in
    // every case.
    bool leaderCopied;
    bool copied;
  };
  // The third and fourth cases have the same flags and differ in the stored leader id. A null id
  // passes and the controller is copied; a real id without a copy stops it.
  for (const Case& c : {Case{"all copied", false, false, true, true}, Case{"null row text", false, true, true, false},
                        Case{"null leader", false, false, false, true}, Case{"uncopied leader", false, false, false, false},
                        Case{"room, uncopied leader line", true, false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The rounds share one database, so each makes its own objects, to which no controller of an
    // earlier round is attached.
    const AcDbObjectId product = Duct(0);
    const AcDbObjectId row = Line(1);
    const AcDbObjectId leader = Line(2);
    AcDbObjectId source;
    if (c.room) {
      auto* room = new MvAcRoomTextController;
      room->textIds = {row};
      room->leaderId = leader;
      room->productIds = {product};
      source = Store(room, {row, leader, product});
    } else {
      auto* text = new MvAcTextController;
      text->textIds = {row};
      if (c.nullRowText) text->textIds.push_back(AcDbObjectId::kNull);
      // The case name is compared here and decides the leader id, so renaming that case changes
      // what it tests.
      text->leaderId = std::string(c.name) == "null leader" ? AcDbObjectId::kNull : leader;
      text->productIds = {product};
      source = Store(text, {row, leader, product});
    }
    AcDbIdMapping map;
    if (c.leaderCopied) {
      Copy({product, row, leader}, map);
    } else {
      Copy({product, row}, map);
    }
    const AcDbObjectId copy = CopyOf(map, source);
    EXPECT_EQ(!copy.isNull(), c.copied);
    // When no controller was copied, copy is null and the product's copy must carry no such link.
    // Otherwise it must carry the new controller.
    EXPECT_EQ(Carries(CopyOf(map, product), copy), c.copied);
    EXPECT_FALSE(Carries(CopyOf(map, product), source));
    if (c.room && c.copied) {
      MvAcRoomTextController* opened = nullptr;
      ASSERT_EQ(acdbOpenObject(opened, copy, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(opened->leaderId, leader) << "an id without a copy stays";
      EXPECT_EQ(opened->productIds, std::vector<AcDbObjectId>{CopyOf(map, product)});
      opened->close();
      // The copied controller still names the original leader line, but the line gets no link back
      // to it.
      EXPECT_FALSE(Carries(leader, copy));
      // The source was stored before the clone, so the copy is the newest entry and comes last.
      EXPECT_EQ(Controllers(db, L"ROOMTEXT_CONTROL_OBJECT").back(), copy);
    }
  }
}

// Product and row text are all that this controller names, so its condition for being copied is
// met. The copy has to land in the dictionary of the target drawing, and the source drawing must
// not gain an entry.
TEST_F(EditReactor, ACopyIntoAnotherDrawingTakesItsControllerIntoThatDrawingsDictionary) {
  const AcDbObjectId product = Duct(0);
  const AcDbObjectId row = Line(1);
  auto* controller = new MvAcTextController;
  controller->textIds = {row};
  controller->productIds = {product};
  const AcDbObjectId source = Store(controller, {row, product});
  AcDbDatabase other;
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(product);
  ids.append(row);
  // With kDrcIgnore, a record whose name already exists in the target drawing is kept there and
  // not replaced.
  ASSERT_EQ(db->wblockCloneObjects(ids, aerodux::test::BlockRecordId(other, ACDB_MODEL_SPACE), map, AcDb::kDrcIgnore),
            Acad::eOk);
  const AcDbObjectId copy = CopyOf(map, source);
  ASSERT_FALSE(copy.isNull());
  // The id alone does not show where an object lives, so the drawing is checked through its
  // database.
  EXPECT_EQ(copy.database(), &other);
  EXPECT_EQ(Controllers(&other, L"TEXT_CONTROL_OBJECT"), std::vector<AcDbObjectId>{copy});
  EXPECT_TRUE(Carries(CopyOf(map, product), copy));
  EXPECT_TRUE(Carries(CopyOf(map, row), copy));
  EXPECT_EQ(Controllers(db, L"TEXT_CONTROL_OBJECT"), std::vector<AcDbObjectId>{source});
}

// Reference and activator are tied together in three ways: the activator stores the reference's
// id, a group holds both, and the reference carries the activator as a persistent reactor.
TEST_F(EditReactor, TheActivatorRoutineGroupsTheReferenceWithANewActivator) {
  EXPECT_EQ(MvAcCreateBlockActivator(nullptr, AcDbObjectId::kNull, nullptr), nullptr);
  AcDbObjectId activator;
  const AcDbObjectId reference = Activated(activator);
  MvAcBlockActivator* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, activator, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->activatedBlock, reference);
  EXPECT_EQ(opened->ownerId(), ModelSpace());
  // The product inside an entity stores that entity's own handle, the same rule that the copies of
  // connected ducts follow.
  EXPECT_EQ(opened->GetProduct()->handle.text, HandleOf(activator));
  const AcDbObjectId group = opened->blockGroup;
  opened->close();
  EXPECT_EQ(GroupOf(group), (std::set<AcDbObjectId>{reference, activator}));
  AcDbObject* ref = nullptr;
  acdbOpenObject(ref, reference, AcDb::kForRead);
  EXPECT_TRUE(ref->hasPersistentReactor(activator));
  ref->close();
}

TEST_F(EditReactor, WithinADrawingAnActivatorAndItsReferenceTravelTogetherIntoANewGroup) {
  AcDbObjectId activator;
  const AcDbObjectId reference = Activated(activator);
  const AcDbObjectId sourceGroup = GroupIdOf(activator);
  // Each round copies only one of the two and expects the other to come along. The second round
  // starts from the same source, so it also shows that the first left the pair usable.
  for (const AcDbObjectId& copied : {reference, activator}) {
    AcDbIdMapping map;
    Copy({copied}, map);
    const AcDbObjectId refCopy = CopyOf(map, reference);
    const AcDbObjectId activatorCopy = CopyOf(map, activator);
    ASSERT_FALSE(refCopy.isNull());
    ASSERT_FALSE(activatorCopy.isNull());
    MvAcBlockActivator* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, activatorCopy, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(opened->activatedBlock, refCopy);
    // The partner that was not in the selection must also end up in model space, like an entity
    // that was cloned directly.
    EXPECT_EQ(opened->ownerId(), ModelSpace());
    const AcDbObjectId group = opened->blockGroup;
    opened->close();
    EXPECT_NE(group, sourceGroup);
    EXPECT_EQ(GroupOf(group), (std::set<AcDbObjectId>{refCopy, activatorCopy}));
    // The copies must not join the source's group, which still holds exactly its two members.
    EXPECT_EQ(GroupOf(sourceGroup), (std::set<AcDbObjectId>{reference, activator}));
  }
}

TEST_F(EditReactor, NoPartnerIsAddedWhileRevisionIsOffNorIntoAnotherDrawing) {
  AcDbObjectId activator;
  const AcDbObjectId reference = Activated(activator);
  // With the flag off, the reference is copied alone, although the drawing is the same.
  MvAcEntityEditReactor::reviseBlockActivators = false;
  AcDbIdMapping map;
  Copy({reference}, map);
  EXPECT_TRUE(CopyOf(map, activator).isNull());
  // Switched on again, so that in the second half the other drawing is the only reason for the
  // missing activator.
  MvAcEntityEditReactor::reviseBlockActivators = true;

  AcDbDatabase other;
  AcDbIdMapping into;
  AcDbObjectIdArray ids;
  ids.append(reference);
  ASSERT_EQ(db->wblockCloneObjects(ids, aerodux::test::BlockRecordId(other, ACDB_MODEL_SPACE), into, AcDb::kDrcIgnore),
            Acad::eOk);
  EXPECT_FALSE(CopyOf(into, reference).isNull());
  EXPECT_TRUE(CopyOf(into, activator).isNull());
}

// Follows one record through set, repeated reading, a change of document and the closing of the
// other document.
TEST_F(EditReactor, GripCommandRecordsArePerDocumentAndGoWithTheirDocument) {
  AcDbObjectId object;
  // Any value other than a plausible result would do; 7 must still be there after the failed
  // lookup, which shows that the output is left alone.
  std::int32_t index = 7;
  EXPECT_FALSE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(index, 7);
  const AcDbObjectId a = Duct(0);
  // -1 is a valid index to store, so only the returned bool tells whether there is a grip command.
  MvAcEntityEditReactor::SetGripCommand(a, -1);
  MvAcEntityEditReactor::SetLastGripObject(a, 1);
  // Asked twice, because reading must not use up the record.
  for (int ask = 0; ask < 2; ++ask) {
    ASSERT_TRUE(MvAcEntityEditReactor::GetGripCommand(object, index));
    EXPECT_EQ(object, a);
    EXPECT_EQ(index, -1);
  }
  // The grip command and the last grip object are kept apart: for the same object one holds index
  // -1 and the other 1.
  EXPECT_EQ(Record().m_lastGripObject, a);
  EXPECT_EQ(Record().m_lastGripIndex, 1);

  AcApDocument* second = acDocManager->appendDocument(std::make_unique<AcDbDatabase>());
  acDocManager->activateDocument(second);
  EXPECT_FALSE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(Record().m_lastGripIndex, -1);
  // Taken after the second document's record has been used, so the count includes it and has to
  // fall by one on closing.
  const size_t records = RecordCount();
  acDocManager->closeDocument(second);
  EXPECT_EQ(RecordCount(), records - 1) << "the closed document's record is gone";
  // With the second document closed, the first is active again and its record is as it was.
  ASSERT_TRUE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(object, a);
}

// Gives the registrations a function to point to; the tests look the commands up but do not run
// them.
void NoCommand() {}

TEST_F(EditReactor, StartupRoutinesNameCommandsAndMakeBlocks) {
  // The module's string table, as the module holding this code registers it.
  HMODULE module = nullptr;
  // With this flag the second argument is an address inside the module, not a name. The strings
  // must be registered for the module that holds MvAcAddCommand.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<LPCSTR>(&MvAcAddCommand), &module));
  RegisterModuleString(module, 101, L"AduxLokal");
  // 70 characters, longer than the local name can be: 63 of them remain, which with the closing
  // null makes 64.
  RegisterModuleString(module, 102, std::wstring(70, L'x').c_str());
  // With kMvNoResource the local name passed in is used. The two calls below pass a string id, and
  // the table's text replaces the word "unused".
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestGiven", L"TestLocal", ACRX_CMD_MODAL, NoCommand, kMvNoResource),
            Acad::eOk);
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestTable", L"unused", ACRX_CMD_MODAL, NoCommand, 101), Acad::eOk);
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestLong", L"unused", ACRX_CMD_MODAL, NoCommand, 102), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestGiven")->localName, L"TestLocal");
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestTable")->localName, L"AduxLokal");
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestLong")->localName, std::wstring(63, L'x')) << "cut with its null";
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestTable")->functionCode, -1);
  // The command table is global, so the group has to be removed here or the commands would stay
  // for later tests.
  acedRegCmds->removeGroup(L"TESTGROUP");
  UnregisterModuleStrings(module);

  // Input that leads to nothing has a defined answer in each routine: a null block id, true for a
  // null object, and false without settings.
  EXPECT_TRUE(MvAcMakeBlockFromEntity(db, "FFFFF", MvSituation()).isNull());
  EXPECT_TRUE(AcceptAnyObject(nullptr));
  EXPECT_FALSE(MvAcActivateDisciplineSystem(nullptr, nullptr));
}

}  // namespace

#include "object/MvBuildAllClasses.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"
#include "selector/MvProductBuilder.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "product/MvProductTable.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/VCircStraight.h"

namespace {

// The products the selector makes are deleted (the sanitizer run sees no leak), the
// table's own products keep their sizes, and a product without a size for joint 0 ends
// the walk without harm.
TEST(ResizeForSetGroup, AsksForLinedSizesAndKeepsTheTableAsItWas) {
  MvBuildAllClasses();
  // The group goes into the catalogue of the shared workspace, not into the table, as the routine
  // is given only the group's name.
  MvAcMain::Workspace().GetCatalogue()->pSetGroups->AddGroup("TestLined")->SetGroup("", "", false, "", 0, 25);
  MvProductTable table;
  const MvProductId first = table.AddProduct(new VCircStraight(200, 1000));
  const MvProductId second = table.AddProduct(new VCircStraight(315, 500));
  // Placed between straights, so that there are products both before and after the one without a
  // size.
  table.AddProduct(hosttest::NewTestProduct(0));
  const MvProductId last = table.AddProduct(new VCircStraight(400, 500));
  MvAcResizeForSetGroup(table, "TestLined");
  // A name that no group has must leave the table unchanged as well.
  MvAcResizeForSetGroup(table, "NoSuchGroup");
  EXPECT_DOUBLE_EQ(table.GetProduct(first)->GetData("diameter"), 200);
  EXPECT_DOUBLE_EQ(table.GetProduct(second)->GetData("diameter"), 315);
  EXPECT_DOUBLE_EQ(table.GetProduct(last)->GetData("diameter"), 400);
}

TEST(DisciplineSystem, TheDefaultSystemOfADisciplineBecomesActive) {
  // The class descriptions have to be built before Desc() is used to look up or create a
  // discipline.
  MvBuildAllClasses();
  MvProjectSettings settings;
  settings.SetStartValues();
  ASSERT_TRUE(settings.CheckDefaultSystemType(MvDisciplineVent::Desc())) << "KX1 is a ventilation system";
  EXPECT_TRUE(MvAcActivateDisciplineSystem(&settings, MvDisciplineVent::Desc()));
  EXPECT_EQ(settings.GetCurrentSystemName(), "KX1");

  // Removes only the choice of a default for each discipline. The systems themselves stay, which
  // is why VS1 can still be activated below.
  settings.disciplineDefaults.clear();
  EXPECT_FALSE(MvAcActivateDisciplineSystem(&settings, MvDisciplinePipe::Desc())) << "no default record";
  const std::unique_ptr<MvObject> pipe(MvDisciplinePipe::Desc()->CreateMvObject());
  MvProjectSettings::DisciplineSettingData record;
  // The cast to a reference throws if the created object is not a discipline, so a wrong class
  // fails the test here instead of giving a null pointer.
  record.discipline = dynamic_cast<MvDisciplineBase&>(*pipe).queryDiscipline();
  record.defaultSystemName = "VS1";
  settings.disciplineDefaults.push_back(record);
  EXPECT_TRUE(MvAcActivateDisciplineSystem(&settings, MvDisciplinePipe::Desc()));
  EXPECT_EQ(settings.GetCurrentSystemName(), "VS1");
}

}  // namespace
