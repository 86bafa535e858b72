#include "api/tools/DeveloperRoutines.h"

#include <string>

#include "api/exchange/PartsExport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcUt.h"
#include "catalogue/MvCatalogueCodes.h"
#include "host/MvAcSelection.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegUnits.h"
#include "settings/MvRegistryAccess.h"
#include "system/join/MvSystemJoinEdges.h"
#include "win/WinPath.h"

namespace {

constexpr double kGridSpacing = 2000.0;
constexpr const char* kRenameCountry = "HU";
constexpr const char* kRenamedMaker = "MERVIK";

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

std::string Setting(const std::string& valueName) {
  return ReadRegistryStringLM(MvInstallation::RegLoc(), valueName, false);
}

}  // namespace

void InsertAllCatalogueProducts() {
  MvProductBuilder* catalogue = MvAcMain::Workspace().GetCatalogue();
  MvProductTable table;
  double x = 0.0;
  double y = 0.0;
  std::string previousName;
  // Codes are walked in order and each product is placed as it is added, which is the
  // order of the table's ids.
  for (const auto& [code, values] : catalogue->dimensionParams) {
    MvProduct* product = catalogue->NewProduct(code, "", true);
    if (product == nullptr) continue;
    if (product->model == previousName) {
      y += kGridSpacing;
    } else {
      y = 0.0;
      x += kGridSpacing;
    }
    product->situation.origin.x = x;
    product->situation.origin.y = y;
    previousName = product->model;
    table.AddProduct(product);
  }
  UpdateEntitiesFromTable(&table, WorkingDatabase(), false);
}

std::string FixedModelExportPath() {
  std::string path = Setting(kModelExportPathValue);
  if (!path.empty()) return path;
  const std::string folder = MvInstallation::ReportDir();
  return folder.empty() ? std::string() : folder + "\\ModelExport.xml";
}

bool ExportModelToFixedFile() {
  const std::string path = FixedModelExportPath();
  return !path.empty() && ExportPartsXml(WorkingDatabase(), win::HostPath(path));
}

std::vector<std::pair<std::string, std::string>> RectFittingRenames() {
  std::vector<std::pair<std::string, std::string>> renames;
  int index = 1;
  for (const MvRectFittingRename& row : kRectFittingRenames) {
    const std::string number = std::to_string(index++);
    std::string oldName = Setting(kRectFittingOldNameValue + number);
    std::string newName = Setting(kRectFittingNewNameValue + number);
    if (oldName.empty()) {
      oldName = CatalogueCode(row.oldName);
      newName = CatalogueCode(row.newName);
    }
    renames.emplace_back(std::move(oldName), std::move(newName));
  }
  return renames;
}

void RenameOldRectFittingCodes() {
  if (MvRegUnits::GetCountryName() != kRenameCountry) return;
  MvProductTable table;
  MvAcFillTableFromDatabase(&table, WorkingDatabase());
  const auto renames = RectFittingRenames();
  int count = 0;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr || product->maker != kRenamedMaker) continue;
    for (const auto& [oldName, newName] : renames) {
      if (product->model != oldName) continue;
      product->model = newName;
      product->productSizeName = product->GetDimensionName();
      ++count;
      break;
    }
  }
  if (count == 0) return;
  UpdateEntitiesFromTable(&table, WorkingDatabase(), false);
  acutPrintf(L"\nReplaced %d rectangular fittings", count);
}

void JoinTwoSelectedEnds() {
  MvProductTable table;
  AcDbObjectId firstEntity;
  AcDbObjectId secondEntity;
  int firstJoint = -1;
  int secondJoint = -1;
  MvProduct* first = MvAcSelectNearestFreeJoint(firstEntity, firstJoint, "\nSelect first object...", nullptr);
  if (first == nullptr) return;
  const MvProductId firstId = table.AddProduct(first);
  MvProduct* second = MvAcSelectNearestFreeJoint(secondEntity, secondJoint, "\nSelect second object...", nullptr);
  if (second == nullptr) return;
  const MvProductId secondId = table.AddProduct(second);
  MvAcCollectConnectedProducts(&table, nullptr, true, true);
  table.UpdateProductIds();

  MvSystemJoinEdges joiner(&MvAcMain::Workspace(), &table, firstId, secondId, firstJoint, secondJoint);
  joiner.SetPropertyProduct(first);
  if (joiner.DoJoin(true)) UpdateEntitiesFromTable(&table, WorkingDatabase(), false);
}
