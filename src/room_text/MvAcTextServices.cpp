/*
 * Moves text controllers between product entities, joins the text rows of products and builds a
 * key for the active viewport. The transfer walks the old entity's persistent reactors, rewrites
 * each controller it finds there, and moves the reactor links only after the walk. The text comes
 * from the workspace's template, while the transfer and the viewport key work on the host's
 * working drawing.
 */
#include "room_text/MvAcTextServices.h"

#include <algorithm>
#include <set>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcEdSystemVariables.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductInterface.h"
#include "selector/MvWorkspace.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvTextTemplate.h"

namespace {

// The controller's product list names the new entity for the old; its changed objects
// are forgotten.
template <class Controller>
void Retarget(Controller& controller, const AcDbObjectId& oldId, const AcDbObjectId& newId) {
  // Replacing in place keeps the order and length of the list, so in a text controller the pattern
  // keys, one per product, still line up.
  std::replace(controller.productIds.begin(), controller.productIds.end(), oldId, newId);
  controller.modifiedIds.clear();
}

}  // namespace

void TransferTextControllers(const std::string& oldHandle, const std::string& newHandle) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId oldId;
  AcDbObjectId newId;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, oldHandle, oldId) ||
      !MvAcProductInterface::ObjectIdOfHandle(database, newHandle, newId)) {
    return;
  }
  MvAcEntity* oldEntity = OpenMvAcEntity(oldId, AcDb::kForRead, true);
  if (oldEntity == nullptr) return;
  // Collects the controllers that were rewritten; removing reactors inside the loop would alter
  // the array being walked.
  std::set<AcDbObjectId> moved;
  if (const AcDbVoidPtrArray* reactors = oldEntity->reactors()) {
    for (int i = 0; i < reactors->length(); ++i) {
      void* reactor = reactors->at(i);
      // The array mixes plain pointers to transient reactors with encoded object ids, and only the
      // latter can be turned into an id to open.
      if (!acdbIsPersistentReactor(reactor)) continue;
      const AcDbObjectId controllerId = acdbPersistentReactorObjectId(reactor);
      AcDbObject* object = nullptr;
      if (acdbOpenObject(object, controllerId, AcDb::kForWrite) != Acad::eOk) continue;
      if (auto* text = MvAcTextController::cast(object)) {
        Retarget(*text, oldId, newId);
        moved.insert(controllerId);
      } else if (auto* room = MvAcRoomTextController::cast(object)) {
        Retarget(*room, oldId, newId);
        moved.insert(controllerId);
      }
      // Reached for objects of other classes too, which were opened only to learn their type and
      // stay attached to the old entity.
      object->close();
    }
  }
  // Write access is asked for only now, so an entity without controllers is never opened for
  // write.
  if (!moved.empty() && oldEntity->upgradeOpen() == Acad::eOk) {
    for (const AcDbObjectId& id : moved) oldEntity->removePersistentReactor(id);
  }
  oldEntity->close();
  if (moved.empty()) return;
  if (MvAcEntity* newEntity = OpenMvAcEntity(newId, AcDb::kForWrite, true)) {
    for (const AcDbObjectId& id : moved) newEntity->addPersistentReactor(id);
    newEntity->close();
  }
}

std::string GetProductsText(const std::vector<const MvTextPattern*>& patterns,
                            const std::vector<MvProduct*>& products) {
  MvTextTemplate* textTemplate = MvAcMain::workspace.GetTextTemplate();
  if (textTemplate == nullptr) return {};
  std::string text;
  std::vector<std::string> rows;
  const size_t count = std::min(patterns.size(), products.size());
  for (size_t i = 0; i < count; ++i) {
    // A null pattern leaves out its product, but the index moves on, so later patterns stay paired
    // with their own products.
    if (patterns[i] == nullptr) continue;
    // Each product's rows on their own, so that every product gives at least its "void".
    rows.clear();
    textTemplate->GetTextRows(products[i], *patterns[i], rows, MvVariableManager::kSolid);
    for (const std::string& row : rows) text += row;
  }
  return text;
}

std::string GetCurrentViewportKey() {
  const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr) return "";
  AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, layouts->currentSpaceId(database), AcDb::kForRead) != Acad::eOk) return "";
  // Model space is no paper layout: its one viewport needs no key.
  const bool paper = space->isLayout() && space->getName() != ACDB_MODEL_SPACE;
  // Taken before closing, because the record must not be used through this pointer afterwards.
  const AcDbObjectId spaceId = space->objectId();
  space->close();
  AcDbLayout* layout = nullptr;
  if (!paper || acdbOpenObject(layout, layouts->findLayoutOfBlock(spaceId, database), AcDb::kForRead) != Acad::eOk) {
    return "";
  }
  const int tab = layout->getTabOrder();
  layout->close();
  resbuf viewport;
  // The result buffer is a union, so the number may be read only when the type says it is a short.
  if (acedGetVar(L"CVPORT", &viewport) != RTNORM || viewport.restype != RTSHORT) return "";
  // The point keeps tab 1 with viewport 12 ("1.12") apart from tab 11 with viewport 2 ("11.2").
  return std::to_string(tab) + "." + std::to_string(viewport.resval.rint);
}
