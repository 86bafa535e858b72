/*
 * Puts entities on layers of a drawing and chooses a linetype from their elevation relative to a
 * floor. MvAcApplyFloorStyle ties the two together: it sets the layer, if the project uses product
 * layers, and then the linetype. A layer missing when an entity is assigned to it is created on
 * demand. The layer functions return nothing, so a table or record that cannot be opened ends them
 * without notice to the caller.
 */
#include "host/MvAcLayers.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbLayerTable.h"
#include "arx/AcDbLinetypeTable.h"
#include "settings/MvAcMain.h"
#include "settings/MvFloorModel.h"
#include "settings/MvProjectSettings.h"
#include "util/ArxObjectHolder.h"
#include "win/WinCodePage.h"

namespace {

constexpr double kFloorTolerance = 0.000001;
constexpr const char* kContinuous = "AERODUX_CONTINUOUS";

// The id stays null when the linetype table cannot be opened.
AcDbObjectId ContinuousLinetype(AcDbDatabase& database) {
  AcDbObjectId id;
  ArxObjectHolder<AcDbLinetypeTable> linetypes;
  if (database.getSymbolTable(linetypes.slot(), AcDb::kForRead) == Acad::eOk) linetypes->getAt(L"CONTINUOUS", id);
  return id;
}

}  // namespace

void MvAcCreateLayer(AcDbDatabase* database, const std::string& layer) {
  if (database == nullptr || layer.empty()) return;
  const std::wstring name = win::AnsiToWide(layer);
  const AcDbObjectId linetype = ContinuousLinetype(*database);
  ArxObjectHolder<AcDbLayerTable> table;
  if (database->getSymbolTable(table.slot(), AcDb::kForRead) != Acad::eOk) return;
  // An existing layer keeps its settings; the table is raised from reading to writing only when a
  // record must be added.
  if (table->has(name.c_str()) || table->upgradeOpen() != Acad::eOk) return;
  ArxObjectHolder<AcDbLayerTableRecord> record(new AcDbLayerTableRecord);
  record->setName(name.c_str());
  record->setIsFrozen(false);
  record->setIsOff(false);
  record->setVPDFLT(false);
  record->setIsLocked(false);
  record->setColorIndex(1);
  record->setLinetypeObjectId(linetype);
  table->add(record.get());
}

void MvAcUnlockLayer(AcDbDatabase* database, const std::string& layer) {
  if (database == nullptr || layer.empty()) return;
  ArxObjectHolder<AcDbLayerTable> table;
  if (database->getSymbolTable(table.slot(), AcDb::kForRead) != Acad::eOk) return;
  ArxObjectHolder<AcDbLayerTableRecord> record;
  if (table->getAt(win::AnsiToWide(layer).c_str(), record.slot(), AcDb::kForRead) != Acad::eOk) return;
  if (record->isLocked() && record->upgradeOpen() == Acad::eOk) record->setIsLocked(false);
}

void MvAcSetEntityLayer(AcDbEntity* entity, const std::string& layer, AcDbDatabase* database) {
  if (entity == nullptr || !entity->isWriteEnabled() || layer.empty() || layer == " ") return;
  const std::wstring name = win::AnsiToWide(layer);
  // Only a missing layer leads to creation and a second try; success or another error ends here.
  if (entity->setLayer(name.c_str(), true, false) != Acad::eKeyNotFound) return;
  MvAcCreateLayer(database, layer);
  entity->setLayer(name.c_str(), true, false);
}

void MvAcSetLayerColor(AcDbDatabase* database, const std::string& layer, int color) {
  if (color <= 0 || database == nullptr || layer.empty()) return;
  ArxObjectHolder<AcDbLayerTable> table;
  if (database->getSymbolTable(table.slot(), AcDb::kForRead) != Acad::eOk) return;
  ArxObjectHolder<AcDbLayerTableRecord> record;
  if (table->getAt(win::AnsiToWide(layer).c_str(), record.slot(), AcDb::kForWrite) != Acad::eOk) return;
  // Undo recording goes back to what it was, so a drawing that records none keeps so.
  const bool recording = database->undoLog().recordingRequested();
  database->disableUndoRecording(true);
  record->setColorIndex(static_cast<Adesk::UInt16>(color));
  database->disableUndoRecording(!recording);
}

bool MvAcIsVentilationGroup(const std::string& group) { return group == "Ventilation"; }

// With level 3000, height 2700 and cut 1200, an elevation of 2999 is below the floor, 3000 up to
// but not including 4200 is continuous, 4200 to 5700 is above the cut, and more than 5700 is above
// the floor. An empty result means no model or no matching floor.
std::string MvAcGetFloorLinetype(const std::string& floor, double elevation, MvFloorModel* model, double cut) {
  if (model == nullptr) return "";
  // FindFloor, since GetFloor would enter an unknown name into the drawing's model.
  const MvFloor* found = floor.empty() ? model->GetDefaultFloor() : model->FindFloor(floor);
  if (found == nullptr && floor.empty()) found = model->FindFloor("");
  if (found == nullptr) return "";
  // The tolerance keeps a product that lies a rounding error under the floor's level from counting
  // as below it.
  if (elevation < found->level - kFloorTolerance) return "AERODUX_BELOW_FLOOR";
  if (elevation < found->level + cut) return kContinuous;
  if (elevation > found->level + found->height) return "AERODUX_ABOVE_FLOOR";
  return "AERODUX_ABOVE_CUT";
}

void MvAcApplyFloorStyle(AcDbEntity* entity, const std::string& layer, const std::string& floor, double elevation,
                         AcDbDatabase* database, MvFloorModel* model, double cut) {
  if (MvAcMain::ProjSettings().useProductLayers) MvAcSetEntityLayer(entity, layer, database);
  const std::string linetype = MvAcGetFloorLinetype(floor, elevation, model, cut);
  // A continuous result and an unknown floor both leave the entity's linetype as it is.
  if (!linetype.empty() && linetype != kContinuous && entity != nullptr) {
    entity->setLinetype(win::AnsiToWide(linetype).c_str(), true);
  }
}
