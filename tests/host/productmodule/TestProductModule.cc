// The test application module through which the host's tests make product entities in
// cadhost. It links the product module and forwards the host's messages to it, then
// adds its commands:
//   DUCT      asks for a point and the entity to connect to (a handle, "L" for the one
//             the last DUCT made, "-" for none) and appends a product entity there: a test duct (a plain product in the
//             variant built without the test duct class) with a soft joint, extended
//             data and a property map, connected joint 0 to joint 1 of the other.
//   PLACE     asks for the entity (handle or "L") and a point, records the product's
//             placement for undo and moves the product's origin there.
//   PRODUCTS  lists every product entity of model space with its product's class and
//             record bytes (hexadecimal) and its connections, or says that it keeps a
//             record it could not read.
//   BLOCKPRODUCTS asks for a block name and lists the product entities of that block as
//             PRODUCTS does.
//   TEXTS     asks for the entity (handle or "L") and gives its product texts that DXF
//             cannot carry as they stand: a NUL inside the custom string and a literal
//             escape ("\U+0041") in the floor.
#include <cstdio>
#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgByteFiler.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcRx.h"
#include "arx/AcUt.h"
#include "host/MvAcBlockActivator.h"
#include "filing/MvAcDwgFiler.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "joint/MvCircJoint.h"
#include "joint/MvInsulation.h"
#include "joint/VCircFemale.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "support/ModuleForwarding.h"
#include "TestDuct.h"
#include "util/MvUtil.h"

namespace {

constexpr const ACHAR* kGroup = L"CADHOST_TEST_PRODUCTS";

AcDbObjectId lastDuct;  // the entity the last DUCT made

// The classes the product entities need, until the product module registers them at
// its start-up; registering again changes nothing.
void RegisterClasses() {
  MvObject::ClassInit();
  MvProduct::ClassInit();
  MvJoint::ClassInit();
  MvCircJoint::ClassInit();
  VCircFemale::ClassInit();
  MvInsulation::ClassInit();
#ifndef TEST_MODULE_WITHOUT_TEST_DUCT
  TestDuct::ClassInit();
#endif
  MvObjectClass::BuildHierarchy();
  MvAcEntity::rxInit();
  MvAcBlockActivator::rxInit();
  acrxBuildClassHierarchy();
}

MvProduct* NewProduct(const AcGePoint3d& at) {
#ifdef TEST_MODULE_WITHOUT_TEST_DUCT
  auto* product = new MvProduct;
#else
  auto* product = new TestDuct;
#endif
  product->situation = MvSituation(at, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  auto* branch = new VCircFemale;
  branch->hard = false;
  branch->situation = MvSituation(AcGePoint3d(0, 50, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  branch->dimension.Set(100.0);
  product->joints.Insert(branch, 2);
  product->SetExtendedData("AERODUX", "SEL_MODEL", "Model A");
  product->properties = std::make_unique<std::map<std::string, std::string>>();
  (*product->properties)["Note"] = "made by the test module";
  product->systemName = "KX1";
  product->productNumber = 4000000000u;
  product->CreateGuid();
  product->pieceLabel = "P1";
  // Filled in by the record reader when empty; set so that a record reads back as written.
  product->disciplineName = "Ventilation";
  return product;
}

void Connect(MvProduct* product, int joint, MvProduct* other, int otherJoint) {
  auto* connection = new MvProductConnection;
  connection->jointIndex = joint;
  connection->otherJointIndex = otherJoint;
  connection->otherProductId = other->GetId();
  connection->otherHandle = other->handle;
  product->connections.Append(connection);
}

AcDbObjectId EntityOfHandle(AcDbDatabase* db, const std::wstring& text) {
  AcDbObjectId id;
  db->getAcDbObjectId(id, false, AcDbHandle(text.c_str()));
  return id;
}

void AddDuct() {
  ads_point at = {0, 0, 0};
  wchar_t to[64] = {};
  if (acedGetPoint(nullptr, L"\nAt point: ", at) != RTNORM) return;
  if (acedGetString(0, L"\nConnect to (handle, L or -): ", to, 64) != RTNORM) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (db->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  if (es != Acad::eOk) return;
  MvProductId id = MvAcProductInterface::AddProduct(NewProduct(AcGePoint3d(at[0], at[1], at[2])));
  auto* entity = new MvAcEntity(id);
  entity->setDatabaseDefaults(db);
  AcDbObjectId entityId;
  if (model->appendAcDbEntity(entityId, entity) != Acad::eOk) {
    delete entity;
    model->close();
    return;
  }
  model->close();
  entity->UpdateHandle();
  MvProduct* product = entity->GetProduct();
  const std::wstring answer = to;
  const AcDbObjectId otherId = answer == L"L" ? lastDuct : answer == L"-" ? AcDbObjectId() : EntityOfHandle(db, answer);
  MvAcEntity* other = otherId.isNull() ? nullptr : OpenMvAcEntity(otherId, AcDb::kForWrite);
  if (MvProduct* otherProduct = GetProduct(other); otherProduct != nullptr) {
    Connect(product, 0, otherProduct, 1);
    Connect(otherProduct, 1, product, 0);
  }
  if (other != nullptr) other->close();
  lastDuct = entityId;
  acutPrintf(L"\nProduct %ls added\n", entityId.handle().text().c_str());
  entity->close();
}

AcDbObjectId AskEntity() {
  wchar_t answer[64] = {};
  if (acedGetString(0, L"\nEntity (handle or L): ", answer, 64) != RTNORM) return AcDbObjectId();
  if (std::wstring(answer) == L"L") return lastDuct;
  return EntityOfHandle(acdbHostApplicationServices()->workingDatabase(), answer);
}

void PlaceDuct() {
  const AcDbObjectId id = AskEntity();
  ads_point at = {0, 0, 0};
  if (acedGetPoint(nullptr, L"\nNew origin: ", at) != RTNORM) return;
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite);
  if (entity == nullptr) return;
  entity->SetSituation();
  if (MvProduct* product = entity->GetProduct(); product != nullptr) {
    product->situation.origin = AcGePoint3d(at[0], at[1], at[2]);
  }
  entity->close();
}

void GiveTexts() {
  MvAcEntity* entity = OpenMvAcEntity(AskEntity(), AcDb::kForWrite);
  if (entity == nullptr) return;
  if (MvProduct* product = entity->GetProduct(); product != nullptr) {
    product->customString = std::string("before\0after", 12);
    product->floor = "F\\U+0041\\";
  }
  entity->close();
}

std::wstring Hex(const std::string& bytes) {
  std::wstring text;
  wchar_t digits[3];
  for (unsigned char b : bytes) {
    std::swprintf(digits, 3, L"%02X", b);
    text += digits;
  }
  return text;
}

void ListProductsOf(const ACHAR* blockName) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (db->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  const Acad::ErrorStatus es = blocks->getAt(blockName, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
    if (entity == nullptr) continue;
    const std::wstring handle = id.handle().text();
    if (MvProduct* product = entity->GetProduct(); product != nullptr) {
      AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
      MvAcDwgFiler adapter(&out);
      product->OutFields(&adapter);
      acutPrintf(L"\nProduct %ls %ls handle %ls record %ls\n", handle.c_str(),
                 ToWideString(product->IsA()->GetName()).c_str(), ToWideString(product->handle.text).c_str(),
                 Hex(out.bytes()).c_str());
      for (int i = 0; i < product->connections.size(); ++i) {
        const MvProductConnection* c = product->connections.GetAt(i);
        MvProduct* other = MvAcProductInterface::productTable.GetProduct(c->otherProductId);
        acutPrintf(L"  connection %d to %ls joint %d%ls\n", c->jointIndex, ToWideString(c->otherHandle.text).c_str(),
                   c->otherJointIndex, other != nullptr && other->handle == c->otherHandle ? L"" : L" (id not bound)");
      }
    } else {
      acutPrintf(L"\nProduct %ls %ls\n", handle.c_str(),
                 entity->HoldsUnreadRecord() ? L"keeps an unread record" : L"has no product");
    }
    entity->close();
  }
  model->close();
}

void ListProducts() { ListProductsOf(ACDB_MODEL_SPACE); }

void ListBlockProducts() {
  wchar_t name[256] = L"";
  if (acedGetString(1, L"\nBlock name: ", name, 256) == RTNORM) ListProductsOf(name);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    const AcRx::AppRetCode result = aerodux::test::ForwardToHvacModule(msg, appId);
    RegisterClasses();
    acedRegCmds->addCommand(kGroup, L"DUCT", L"DUCT", ACRX_CMD_MODAL, AddDuct);
    acedRegCmds->addCommand(kGroup, L"PLACE", L"PLACE", ACRX_CMD_MODAL, PlaceDuct);
    acedRegCmds->addCommand(kGroup, L"PRODUCTS", L"PRODUCTS", ACRX_CMD_MODAL, ListProducts);
    acedRegCmds->addCommand(kGroup, L"BLOCKPRODUCTS", L"BLOCKPRODUCTS", ACRX_CMD_MODAL, ListBlockProducts);
    acedRegCmds->addCommand(kGroup, L"TEXTS", L"TEXTS", ACRX_CMD_MODAL, GiveTexts);
    return result;
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
  return aerodux::test::ForwardToHvacModule(msg, appId);
}
