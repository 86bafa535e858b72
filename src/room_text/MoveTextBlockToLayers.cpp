/*
 * Assigns the parts of a text block to two layers, one for the texts and one for all the rest.
 * Both names come from the layer template for the first product alone; the other products have no
 * influence. The conditions are checked before anything is touched, and each group then runs
 * through the same order: name the layer, unlock it, move the entities.
 */
#include "room_text/MoveTextBlockToLayers.h"

#include <string>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbText.h"
#include "host/MvAcLayers.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "room_text/MvLayerTemplate.h"
#include "settings/MvProjectSettings.h"

namespace {

void PutOnLayer(AcDbEntity* entity, const std::string& layer, AcDbDatabase* database) {
  // Takes the null check off the callers, whose lists may have gaps.
  if (entity != nullptr) MvAcSetEntityLayer(entity, layer, database);
}

}  // namespace

void MoveTextBlockToLayers(const std::vector<AcDbText*>& texts, const std::vector<AcDbEntity*>& lines,
                           AcDbEntity* first, AcDbEntity* second, const std::vector<MvProduct*>& products,
                           const std::vector<AcDbEntity*>& further) {
  MvLayerTemplate* layerTemplate = MvAcMain::workspace.GetLayerTemplate();
  // The test for an empty list has to come before front(), which is undefined on an empty vector.
  if (!MvAcMain::ProjSettings().useLayerTemplate || layerTemplate == nullptr || products.empty() ||
      products.front() == nullptr) {
    return;
  }
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const std::string textLayer = layerTemplate->GetLayerName(products.front(), MvVariableManager::kText);
  MvAcUnlockLayer(database, textLayer);
  for (AcDbText* text : texts) PutOnLayer(text, textLayer, database);
  const std::string lineLayer = layerTemplate->GetLayerName(products.front(), MvVariableManager::kTextLine);
  MvAcUnlockLayer(database, lineLayer);
  for (AcDbEntity* line : lines) PutOnLayer(line, lineLayer, database);
  PutOnLayer(first, lineLayer, database);
  PutOnLayer(second, lineLayer, database);
  for (AcDbEntity* entity : further) PutOnLayer(entity, lineLayer, database);
}
