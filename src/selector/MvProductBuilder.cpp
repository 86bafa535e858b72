/*
 * Builds and empties the catalogue, enters its sizes and supplies the product definitions. AddItem
 * spreads a size over four tables that are joined by its ids. The definition map holds bare
 * pointers: their objects live either in fileDefinitions, filled through KeepDefinition, or in the
 * generic tube settings, which ValidateTubeSettings turns to only while the map is empty.
 */
#include "selector/MvProductBuilder.h"

#include <utility>

#include "catalogue/MvProportions.h"
#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "joint/MvDimensionGroupManager.h"
#include "product/MvSetGroupManager.h"

MvProductBuilder::MvProductBuilder() : MvProductBuilder(&MvProportions::Instance()) {}

MvProductBuilder::MvProductBuilder(MvProportions* proportionsTable)
    : pDimensionGroups(std::make_unique<MvDimensionGroupManager>()),
      pSetGroups(std::make_unique<MvSetGroupManager>()),
      proportions(proportionsTable) {
  FillClassTables();
}

MvProductBuilder::~MvProductBuilder() { Clear(); }

void MvProductBuilder::AddItem(const std::string& productId, const std::string& dimensionId,
                               std::vector<double> params, const std::string& artNr) {
  dimensionProducts.emplace(dimensionId, productId);
  dimensionArtNrs.emplace(dimensionId, artNr);
  productDimensions.emplace(productId, dimensionId);
  dimensionParams.emplace(dimensionId, std::move(params));
}

void MvProductBuilder::AddItem(const std::string& productId, const std::string& dimensionId,
                               double v1, double v2, double v3, double v4, double v5,
                               double v6, double v7, double v8) {
  std::vector<double> params;
  // Values left out close the gap: 100, -1, 50 is stored as {100, 50}, so a position counts only
  // the values kept.
  for (double value : {v1, v2, v3, v4, v5, v6, v7, v8})
    if (value >= 0.0) params.push_back(value);
  AddItem(productId, dimensionId, std::move(params), std::string());
}

void MvProductBuilder::Clear() {
  dimensionParams.clear();
  productDimensions.clear();
  dimensionProducts.clear();
  typeDescriptions.clear();
  classProducts.clear();
  groupInfos.clear();
  setNames.clear();
  prioritySets.clear();
  // Only the pointers go. An empty map also lets ValidateTubeSettings fill it again from the
  // generic data.
  productDefinitions.clear();
}

MvProductDefinition* MvProductBuilder::KeepDefinition(
    std::unique_ptr<MvProductDefinition> definition) {
  fileDefinitions.push_back(std::move(definition));
  return fileDefinitions.back().get();
}

void MvProductBuilder::ValidateTubeSettings(MvProjectSettings* settings) {
  if (!productDefinitions.empty()) return;
  WaitForTubeSettings(settings);
  for (MvProductDefinition& definition : MvTubeSettings::Instance().productDefinitions) {
    // The address of the element itself is stored, so the settings' container must not move its
    // definitions while this map is in use.
    productDefinitions.try_emplace(definition.Name, &definition);
  }
}

std::map<std::string, MvProductDefinition*>& MvProductBuilder::GetProductDefinitions(MvProjectSettings* settings) {
  ValidateTubeSettings(settings);
  return productDefinitions;
}
