/*
 * Turns the working database back from plan outlines to product entities, and hands out the
 * project and drawing settings. Delete2D marks the outlines erased in the workspace, has the
 * references of the outline block erased, and then makes the products of model space visible
 * through SetProductVisibilityByParam.
 */
#include "settings/MvAcMain.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "arx/AcUt.h"
#include "selector/MvWorkspace.h"
#include "host/Delete2DBlockReferences.h"
#include "settings/MvDrawingSettings.h"

namespace {

constexpr const char* kOutlineBlock = "Aerodux_2D";

// The product entity class as the host knows it; null while it is not registered.
AcRxClass* ProductEntityClass() { return AcRxClass::cast(acrxClassDictionary->at(L"MvAcEntity")); }

}  // namespace

MvProjectSettings& MvAcMain::ProjSettings() { return *Workspace().GetSettings(); }

// Each call allocates a fresh object that the caller owns; a change to one is not seen by the next
// call.
MvDrawingSettings* MvAcMain::GetCurrentDrawingSettings() {
  auto* settings = new MvDrawingSettings;
  settings->firstProjection.useFloorLinetypes = false;
  return settings;
}

void MvAcMain::Delete2D() {
  Workspace().SetOutlinesErased();
  int erased = 0;
  Delete2DBlockReferences(acdbHostApplicationServices()->workingDatabase(), kOutlineBlock, &erased);
  SetProductVisibilityByParam(AcDb::kVisible);
  // The block's name is ASCII: %hs widens it as it stands.
  acutPrintf(L"\n%d reference%ls of the block %hs erased\n", erased, erased == 1 ? L"" : L"s", kOutlineBlock);
}

void MvAcMain::SetProductVisibilityByParam(AcDb::Visibility visibility) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcRxClass* productClass = ProductEntityClass();
  AcDbBlockTable* blocks = nullptr;
  // The class is checked before the table is opened, so these early returns leave nothing open.
  if (db == nullptr || productClass == nullptr || db->getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableRecord* model = nullptr;
  if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) != Acad::eOk) {
    blocks->close();
    return;
  }
  AcDbBlockTableRecordIterator* it = nullptr;
  if (model->newIterator(it) != Acad::eOk) {
    model->close();
    blocks->close();
    return;
  }
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    // Entities are opened for read and upgraded only when their visibility differs, so those
    // already right are not written to.
    if (entity->isKindOf(productClass) && entity->visibility() != visibility && entity->upgradeOpen() == Acad::eOk) {
      entity->setVisibility(visibility);
    }
    entity->close();
  }
  delete it;
  model->close();
  blocks->close();
}

// Closes the entity, so the caller must not use the pointer afterwards.
void MvAcMain::StraightContinue(AcDbEntity* entity, int) {
  if (entity != nullptr) entity->close();
}
