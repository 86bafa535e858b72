/*
 * These helpers work on the host's drawing database and command stack, on the project settings and
 * on the product selector. The longest path places an activator entity: its product enters the
 * product table, the entity is appended to model space, the product is cloned, and a group and a
 * reactor then tie the entity to its block reference. Host objects are opened for one step and
 * closed before another step needs them, so object ids rather than open pointers pass between the
 * steps. Failures come back as null, false or an error status, and only the model-space step
 * prints a message.
 */
#include "module/MvAcStartupRoutines.h"

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbGroup.h"
#include "arx/AcUt.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcBlocks.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductInterface.h"
#include "selector/MvWorkspace.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "filing/MvDimension.h"
#include "object/MvObjectClass.h"
#include "product/MvJointSizeMap.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "product/MvSetGroupManager.h"
#include "util/MvSituation.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "win/WinModule.h"
#include "win/WinResource.h"

namespace {

// Counted in characters, not bytes, which is the unit LoadStringW expects for its buffer length.
constexpr int kLocalNameBuffer = 64;

// The module that holds this code, whose string table names the commands.
HMODULE ThisModule() {
  // The lookup runs on the first call and its result is kept, including a null after a failure.
  static const HMODULE module = [] {
    HMODULE found = nullptr;
    // The address of a function compiled into this module identifies the module, whatever its file
    // is called. The reference count stays unchanged, so no FreeLibrary has to match this call.
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(&MvAcAddCommand), &found)
               ? found
               : nullptr;
  }();
  return module;
}

// Appends the activator to model space; false, with a message, when it cannot.
bool AppendToModelSpace(AcDbDatabase* database, MvAcBlockActivator* activator) {
  AcDbBlockTable* table = nullptr;
  if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nFailed to get block table");
    return false;
  }
  AcDbBlockTableRecord* model = nullptr;
  const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  // The table served only to reach the record, so it is closed before the status is checked and no
  // path leaves it open.
  table->close();
  if (es != Acad::eOk) {
    acutPrintf(L"Failed to append entity to MODEL SPACE!");
    return false;
  }
  // Once appended, the entity belongs to the database and is still open for the caller to fill in
  // and close. After a failure it is still the caller's to delete.
  const bool appended = model->appendAcDbEntity(activator) == Acad::eOk;
  model->close();
  if (!appended) acutPrintf(L"Failed to append MvAcEnt to MODEL SPACE!");
  return appended;
}

// A new anonymous group of the reference and the activator; its id, or null.
AcDbObjectId GroupBoth(AcDbDatabase* database, const AcDbObjectId& reference, const AcDbObjectId& activator) {
  AcDbDictionary* groups = nullptr;
  if (database->getGroupDictionary(groups, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  auto* group = new AcDbGroup;
  AcDbObjectId id;
  // The name "*U" asks the host for a generated anonymous name, so repeated calls do not collide.
  if (groups->setAt(L"*U", group, id) != Acad::eOk) {
    // The dictionary did not take the group, so it is still owned here.
    delete group;
    groups->close();
    return AcDbObjectId::kNull;
  }
  group->setAnonymous();
  group->append(reference);
  group->append(activator);
  group->close();
  groups->close();
  return id;
}

}  // namespace

Acad::ErrorStatus MvAcAddCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName,
                                 Adesk::Int32 flags, AcRxFunctionPtr function, int resourceId) {
  ACHAR buffer[kLocalNameBuffer] = L"";
  const ACHAR* local = localName;
  if (resourceId != kMvNoResource) {
    LoadStringW(ThisModule(), static_cast<UINT>(resourceId), buffer, kLocalNameBuffer);
    // The text lives in this function's stack buffer, which therefore has to stay in scope until
    // addCommand returns.
    local = buffer;
  }
  return acedRegCmds->addCommand(group, globalName, local, flags, function, nullptr, -1, nullptr);
}

MvProduct* MvAcCreateBlockActivator(AcDbDatabase* database, const AcDbObjectId& blockReference, MvProduct* product) {
  // Leaves before the product is handed over, so after this null the product still belongs to the
  // caller.
  if (database == nullptr || product == nullptr) return nullptr;
  auto* activator = new MvAcBlockActivator;
  // The table takes the product before the append, so the entity already carries its product id
  // when it enters the database.
  activator->GetProductId() = MvAcProductInterface::AddProduct(product);
  if (!AppendToModelSpace(database, activator)) {
    delete activator;  // takes the product out of the table again
    return nullptr;
  }
  activator->activatedBlock = blockReference;
  // An entity gets its handle when it joins a database, so this has to follow the append.
  activator->UpdateHandle();
  const AcDbObjectId activatorId = activator->objectId();
  MvProduct* held = activator->GetProduct();
  // Cloned while the activator is still open. If the activator finds no product, the answer is
  // null although the remaining steps still run.
  auto* copy = held != nullptr ? static_cast<MvProduct*>(held->Clone()) : nullptr;
  activator->close();
  // The group becomes a reactor of its members, which it opens for that: closed here.
  const AcDbObjectId group = GroupBoth(database, blockReference, activatorId);
  // The pointer is reused for a fresh opening. When no group could be made, the id stored here is
  // null.
  if (acdbOpenObject(activator, activatorId, AcDb::kForWrite) == Acad::eOk) {
    activator->blockGroup = group;
    activator->close();
  }
  AcDbObject* reference = nullptr;
  // If the reference cannot be opened, only the reactor is left out; activator, group and returned
  // clone stay.
  if (acdbOpenObject(reference, blockReference, AcDb::kForWrite) == Acad::eOk) {
    reference->addPersistentReactor(activatorId);
    reference->close();
  }
  return copy;
}

AcDbObjectId MvAcMakeBlockFromEntity(AcDbDatabase* database, const std::string& handle, const MvSituation& situation) {
  return MvAcCreateBlockOfCopy(database, handle, situation);
}

bool MvAcActivateDisciplineSystem(MvProjectSettings* settings, MvObjectClass* disciplineClass) {
  if (settings == nullptr || disciplineClass == nullptr) return false;
  if (settings->CheckDefaultSystemType(disciplineClass)) return true;
  MvObject* made = disciplineClass->CreateMvObject();
  // If the class makes something other than a discipline, the cast gives null and the smart
  // pointer owns nothing, so the object is deleted by hand below.
  const std::unique_ptr<MvDisciplineBase> discipline(dynamic_cast<MvDisciplineBase*>(made));
  if (discipline == nullptr) {
    delete made;
    return false;
  }
  // The object made above serves only as the search key for the default records and is deleted on
  // return.
  const auto record = settings->GetDefDisciplineIterator(discipline.get());
  if (record == settings->disciplineDefaults.end()) return false;
  // A copy: making the system active may let the discipline's record follow.
  const std::string name = record->defaultSystemName;
  settings->SetActiveSystemName(name.c_str(), true, "");
  return true;
}

void MvAcResizeForSetGroup(const MvProductTable& table, const std::string& setGroupName) {
  MvWorkspace& workspace = MvAcMain::Workspace();
  MvSelector* selector = workspace.GetSelector();
  // With a lining thickness of 25 the growth is 50: a parameter of 400 is requested as 450, and
  // the dimension of the product found is then changed by -50.
  const double growth = 2.0 * workspace.GetCatalogue()->pSetGroups->GetLiningThickness(setGroupName);
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    MvJointSizeMap sizes;
    product->GetJointSizeMap(sizes);
    const auto entry = sizes.find(0);
    if (entry == sizes.end()) return;
    const auto& [first, second] = entry->second;
    const double value1 = product->GetData(first) + growth;
    // An empty second name means that joint 0 is described by one parameter, which selects the
    // request with a single name and value; otherwise both parameters are grown and passed.
    std::unique_ptr<MvProduct> made(
        second.empty() ? selector->NewProduct(product->IsA(), first, value1, setGroupName, "", "", "", false)
                       : selector->NewProduct(product->IsA(), first, value1, second,
                                              product->GetData(second) + growth, setGroupName, "", "", ""));
    if (made != nullptr && made->GetDimension() != nullptr) made->GetDimension()->Add(-growth);
  }
}
