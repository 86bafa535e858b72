// The editor reactor's bookkeeping of copies (within a drawing and into another one), the
// per-document grip-command record, and the start-up routines that make activators.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "EntityTestSupport.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockReference.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcEditor.h"
#include "host/MvAcEntityEditReactor.h"
#include "host/MvAcStartupRoutines.h"
#include "room_text/MvAcTextController.h"
#include "support/BlockRecords.h"
#include "win/WinModule.h"
#include "win/WinResource.h"

class MvAcEntityEditReactorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hosttest::RegisterClasses();
    MvAcTextController::rxInit();
    acrxBuildClassHierarchy();
  }
  MvAcEntityEditReactorTest() {
    document = acDocManager->appendDocument(std::make_unique<AcDbDatabase>());
    acDocManager->activateDocument(document);
    db = document->database();
    acedEditor->addReactor(&reactor);
  }
  ~MvAcEntityEditReactorTest() override {
    acedEditor->removeReactor(&reactor);
    MvAcEntityEditReactor::reviseBlockActivators = true;
    while (acDocManager->documentCount() > 0) acDocManager->closeDocument(acDocManager->documents().back());
  }

  static MvAcEntityEditReactor::CDocData& Record() { return MvAcEntityEditReactor::DocVars.docData(); }
  static size_t RecordCount() { return MvAcEntityEditReactor::DocVars.dataCount(); }

  AcDbObjectId ModelSpace() const { return aerodux::test::BlockRecordId(*db, ACDB_MODEL_SPACE); }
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
    ASSERT_EQ(db->deepCloneObjects(array, ModelSpace(), map), Acad::eOk);
  }
  static AcDbObjectId CopyOf(const AcDbIdMapping& map, AcDbObjectId source) {
    AcDbIdPair pair(source, AcDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : AcDbObjectId::kNull;
  }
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
    delete MvAcCreateBlockActivator(db, reference, hosttest::NewTestProduct(0));
    activator = Entities().back();
    return reference;
  }
  static std::set<AcDbObjectId> GroupOf(AcDbObjectId group) {
    AcDbGroup* opened = nullptr;
    if (acdbOpenObject(opened, group, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObjectIdArray ids;
    opened->allEntityIds(ids);
    opened->close();
    return {ids.begin(), ids.end()};
  }
  static AcDbObjectId GroupIdOf(AcDbObjectId activator) {
    MvAcBlockActivator* opened = nullptr;
    acdbOpenObject(opened, activator, AcDb::kForRead);
    const AcDbObjectId group = opened->blockGroup;
    opened->close();
    return group;
  }

  MvAcEntityEditReactor reactor;
  AcApDocument* document = nullptr;
  AcDbDatabase* db = nullptr;
};

namespace {

using EditReactor = MvAcEntityEditReactorTest;

TEST_F(EditReactor, ConnectedCopiesStayConnectedCopyToCopyAndALoneCopyLosesTheConnection) {
  const AcDbObjectId a = Duct(0);
  const AcDbObjectId b = Duct(1000);
  {
    MvAcEntity* first = OpenMvAcEntity(a, AcDb::kForWrite);
    MvAcEntity* second = OpenMvAcEntity(b, AcDb::kForWrite);
    ASSERT_TRUE(first->ConnectWith(second, 2, 0));  // a's soft joint meets b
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

  AcDbIdMapping alone;
  Copy({a}, alone);
  const std::unique_ptr<MvProduct> single = ProductOf(CopyOf(alone, a));
  EXPECT_EQ(single->connections.size(), 0);
  EXPECT_EQ(single->joints[2u], nullptr) << "the freed soft joint is purged";
  EXPECT_EQ(ProductOf(a)->connections.size(), 1) << "the source keeps its connection";
}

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
  EXPECT_EQ(copy->GetGuid().size(), 38u);
  EXPECT_EQ(copy->productNumber, 0u);
  MvAcEntity* entity = OpenMvAcEntity(CopyOf(map, source), AcDb::kForRead);
  EXPECT_EQ(entity->GetProduct()->GetPieceLabel(), "") << "a clone would read the number as text";
  entity->close();
  EXPECT_FALSE(copy->positionLocked);
  std::string olid = "none";
  copy->GetExtendedDataValue("RERIREV", "OLID", olid);
  EXPECT_TRUE(olid.empty() || olid == "none") << olid;
  std::string model;
  copy->GetExtendedDataValue("AERODUX", "SEL_MODEL", model);
  EXPECT_EQ(model, "Model A") << "other extended data stays";
  original->GetExtendedDataValue("RERIREV", "OLID", olid);
  EXPECT_EQ(olid, "42");
}

TEST_F(EditReactor, ACopyLosesItsLinkToATextControllerThatWasNotCopied) {
  const AcDbObjectId a = Duct(0);
  auto* controller = new MvAcTextController;
  AcDbObjectId controllerId;
  ASSERT_EQ(db->addAcDbObject(controllerId, controller), Acad::eOk);
  controller->close();
  AcDbObject* entity = nullptr;
  acdbOpenObject(entity, a, AcDb::kForWrite);
  entity->addPersistentReactor(controllerId);
  entity->close();

  AcDbIdMapping map;
  Copy({a}, map);
  AcDbObject* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, CopyOf(map, a), AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(copy->hasPersistentReactor(controllerId));
  copy->close();
  EXPECT_TRUE(CopyOf(map, controllerId).isNull()) << "no controller is copied";
  acdbOpenObject(entity, a, AcDb::kForRead);
  EXPECT_TRUE(entity->hasPersistentReactor(controllerId));
  entity->close();
}

TEST_F(EditReactor, TheActivatorRoutineGroupsTheReferenceWithANewActivator) {
  EXPECT_EQ(MvAcCreateBlockActivator(nullptr, AcDbObjectId::kNull, nullptr), nullptr);
  AcDbObjectId activator;
  const AcDbObjectId reference = Activated(activator);
  MvAcBlockActivator* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, activator, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->activatedBlock, reference);
  EXPECT_EQ(opened->ownerId(), ModelSpace());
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
    EXPECT_EQ(opened->ownerId(), ModelSpace());
    const AcDbObjectId group = opened->blockGroup;
    opened->close();
    EXPECT_NE(group, sourceGroup);
    EXPECT_EQ(GroupOf(group), (std::set<AcDbObjectId>{refCopy, activatorCopy}));
    EXPECT_EQ(GroupOf(sourceGroup), (std::set<AcDbObjectId>{reference, activator}));
  }
}

TEST_F(EditReactor, NoPartnerIsAddedWhileRevisionIsOffNorIntoAnotherDrawing) {
  AcDbObjectId activator;
  const AcDbObjectId reference = Activated(activator);
  MvAcEntityEditReactor::reviseBlockActivators = false;
  AcDbIdMapping map;
  Copy({reference}, map);
  EXPECT_TRUE(CopyOf(map, activator).isNull());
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

TEST_F(EditReactor, GripCommandRecordsArePerDocumentAndGoWithTheirDocument) {
  AcDbObjectId object;
  std::int32_t index = 7;
  EXPECT_FALSE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(index, 7);
  const AcDbObjectId a = Duct(0);
  MvAcEntityEditReactor::SetGripCommand(a, -1);
  MvAcEntityEditReactor::SetLastGripObject(a, 1);
  for (int ask = 0; ask < 2; ++ask) {
    ASSERT_TRUE(MvAcEntityEditReactor::GetGripCommand(object, index));
    EXPECT_EQ(object, a);
    EXPECT_EQ(index, -1);
  }
  EXPECT_EQ(Record().m_lastGripObject, a);
  EXPECT_EQ(Record().m_lastGripIndex, 1);

  AcApDocument* second = acDocManager->appendDocument(std::make_unique<AcDbDatabase>());
  acDocManager->activateDocument(second);
  EXPECT_FALSE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(Record().m_lastGripIndex, -1);
  const size_t records = RecordCount();
  acDocManager->closeDocument(second);
  EXPECT_EQ(RecordCount(), records - 1) << "the closed document's record is gone";
  ASSERT_TRUE(MvAcEntityEditReactor::GetGripCommand(object, index));
  EXPECT_EQ(object, a);
}

void NoCommand() {}

TEST_F(EditReactor, StartupRoutinesNameCommandsAndMakeBlocks) {
  // The module's string table, as the module holding this code registers it.
  HMODULE module = nullptr;
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<LPCSTR>(&MvAcAddCommand), &module));
  RegisterModuleString(module, 101, L"AduxLokal");
  RegisterModuleString(module, 102, std::wstring(70, L'x').c_str());
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestGiven", L"TestLocal", ACRX_CMD_MODAL, NoCommand, kMvNoResource),
            Acad::eOk);
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestTable", L"unused", ACRX_CMD_MODAL, NoCommand, 101), Acad::eOk);
  ASSERT_EQ(MvAcAddCommand(L"TESTGROUP", L"TestLong", L"unused", ACRX_CMD_MODAL, NoCommand, 102), Acad::eOk);
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestGiven")->localName, L"TestLocal");
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestTable")->localName, L"AduxLokal");
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestLong")->localName, std::wstring(63, L'x')) << "cut with its null";
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestTable")->functionCode, -1);
  acedRegCmds->removeGroup(L"TESTGROUP");
  UnregisterModuleStrings(module);

  EXPECT_TRUE(MvAcMakeBlockFromEntity(db, "FFFFF", MvSituation()).isNull());
  EXPECT_TRUE(AcceptAnyObject(nullptr));
  EXPECT_FALSE(MvAcActivateDisciplineSystem(nullptr, nullptr));
}

}  // namespace

#include "object/MvBuildAllClasses.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"
#include "catalogue/MvProductBuilder.h"
#include "host/MvAcMain.h"
#include "host/MvWorkspace.h"
#include "product/MvProductTable.h"
#include "product/MvSetGroupManager.h"
#include "products/circular/VCircStraight.h"

namespace {

// The products the selector makes are deleted (the sanitizer run sees no leak), the
// table's own products keep their sizes, and a product without a size for joint 0 ends
// the walk without harm.
TEST(ResizeForSetGroup, AsksForLinedSizesAndKeepsTheTableAsItWas) {
  MvBuildAllClasses();
  MvAcMain::Workspace().GetCatalogue()->pSetGroups->AddGroup("TestLined")->SetGroup("", "", false, "", 0, 25);
  MvProductTable table;
  const MvProductId first = table.AddProduct(new VCircStraight(200, 1000));
  const MvProductId second = table.AddProduct(new VCircStraight(315, 500));
  table.AddProduct(hosttest::NewTestProduct(0));
  const MvProductId last = table.AddProduct(new VCircStraight(400, 500));
  MvAcResizeForSetGroup(table, "TestLined");
  MvAcResizeForSetGroup(table, "NoSuchGroup");
  EXPECT_DOUBLE_EQ(table.GetProduct(first)->GetData("diameter"), 200);
  EXPECT_DOUBLE_EQ(table.GetProduct(second)->GetData("diameter"), 315);
  EXPECT_DOUBLE_EQ(table.GetProduct(last)->GetData("diameter"), 400);
}

TEST(DisciplineSystem, TheDefaultSystemOfADisciplineBecomesActive) {
  MvBuildAllClasses();
  MvProjectSettings settings;
  settings.SetStartValues();
  ASSERT_TRUE(settings.CheckDefaultSystemType(MvDisciplineVent::Desc())) << "KX1 is a ventilation system";
  EXPECT_TRUE(MvAcActivateDisciplineSystem(&settings, MvDisciplineVent::Desc()));
  EXPECT_EQ(settings.GetCurrentSystemName(), "KX1");

  settings.disciplineDefaults.clear();
  EXPECT_FALSE(MvAcActivateDisciplineSystem(&settings, MvDisciplinePipe::Desc())) << "no default record";
  const std::unique_ptr<MvObject> pipe(MvDisciplinePipe::Desc()->CreateMvObject());
  MvProjectSettings::DisciplineSettingData record;
  record.discipline = dynamic_cast<MvDisciplineBase&>(*pipe).queryDiscipline();
  record.defaultSystemName = "VS1";
  settings.disciplineDefaults.push_back(record);
  EXPECT_TRUE(MvAcActivateDisciplineSystem(&settings, MvDisciplinePipe::Desc()));
  EXPECT_EQ(settings.GetCurrentSystemName(), "VS1");
}

}  // namespace
