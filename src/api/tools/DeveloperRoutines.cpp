/*
 * Bulk edits and checks on the working drawing. The grid, the renaming and the joining follow one
 * path: products are gathered in a local table, changed there and handed to
 * UpdateEntitiesFromTable as the last step before any report, so an early return leaves the
 * drawing alone. The export instead reads the drawing and writes a file. The file path and the
 * renaming pairs come from installation settings first, with built-in values behind them.
 */
#include "api/tools/DeveloperRoutines.h"

#include <set>
#include <string>
#include <vector>

#include "api/exchange/PartsExport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"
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
#include "util/MvUtil.h"
#include "win/WinPath.h"

namespace {

constexpr double kGridSpacing = 2000.0;
constexpr const char* kRenameCountry = "HU";
constexpr const char* kRenamedMaker = "MERVIK";

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// An empty answer counts as not set for both callers, which then fall back to their built-in
// values.
std::string Setting(const std::string& valueName) {
  return ReadRegistryStringLM(MvInstallation::RegLoc(), valueName, false);
}

}  // namespace

// The position moves before each product is placed. Models A, A, B land at (2000, 0), (2000, 2000)
// and (4000, 0): the first name differs from the empty previousName, so it opens a column at x
// 2000, and a repeat only moves up in y.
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
    // A code that makes no product is skipped before the position moves, so it leaves no gap and
    // does not break a run of equal models.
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
  if (path.empty()) {
    acutPrintf(L"\nNo model export is written: the installation has no report folder (no user folder is set) "
               L"and the setting %ls names no file\n",
               ToWideString(kModelExportPathValue).c_str());
    return false;
  }
  std::string failure;
  if (ExportPartsXml(WorkingDatabase(), win::HostPath(path), &failure)) return true;
  // The failure text is decoded as UTF-8, apart from the path, which goes through the ordinary
  // conversion.
  acutPrintf(L"\nCannot write %ls: %ls\n", ToWideString(path).c_str(), acut_detail::Utf8ToWide(failure).c_str());
  return false;
}

std::vector<std::pair<std::string, std::string>> RectFittingRenames() {
  std::vector<std::pair<std::string, std::string>> renames;
  int index = 1;
  for (const MvRectFittingRename& row : kRectFittingRenames) {
    const std::string number = std::to_string(index++);
    std::string oldName = Setting(kRectFittingOldNameValue + number);
    std::string newName = Setting(kRectFittingNewNameValue + number);
    // The old name alone decides the source, and both names are then taken from it, so a pair
    // never mixes a setting with a table row. RectFittingOldName2, for instance, replaces the
    // second row only.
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
      // Taken after the model is set, so that the size name is worked out from the renamed
      // product.
      product->productSizeName = product->GetDimensionName();
      ++count;
      // Stops at the first match, since the model has just changed: with pairs A to B and B to C,
      // going on would turn an A into C.
      break;
    }
  }
  if (count == 0) return;
  UpdateEntitiesFromTable(&table, WorkingDatabase(), false);
  acutPrintf(L"\nReplaced %d rectangular fittings", count);
}

namespace {

// The pick of one end to join: the product (a copy) and the free joint nearest the pick;
// null, with the reason said, when the pick found no product. A product connected at
// every end has said so itself.
MvProduct* PickEndToJoin(AcDbObjectId& entity, int& joint, const char* prompt) {
  MvProduct* product = MvAcSelectNearestFreeJoint(entity, joint, prompt, nullptr);
  if (product == nullptr && entity.isNull()) acutPrintf(L"\nNo product was picked; nothing is joined\n");
  return product;
}

// The products the join made, as their entities now hold them: what they are and where.
void SayWhatTheJoinMade(const MvProductTable& table, const std::set<MvProductId>& before) {
  std::vector<std::wstring> made;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr || product->deleted || before.count(product->GetId()) != 0) continue;
    std::wstring what = ToWideString(product->GetDimensionName());
    MvObject::DataMap measures;
    product->GetData(measures);
    if (const auto length = measures.find("length"); length != measures.end() && length->second > 0.0) {
      what += L" " + ToWideString(FormatNumber(length->second, 0)) + L" mm long";
    }
    made.push_back(what + L" (handle " + ToWideString(product->handle.text) + L")");
  }
  if (made.empty()) {
    acutPrintf(L"\nJoined the two ends directly\n");
    return;
  }
  std::wstring list;
  for (const std::wstring& one : made) list += (list.empty() ? L"" : L", ") + one;
  acutPrintf(L"\nJoined the two ends with %d product%ls: %ls\n", static_cast<int>(made.size()),
             made.size() == 1 ? L"" : L"s", list.c_str());
}

}  // namespace

void JoinTwoSelectedEnds() {
  MvProductTable table;
  AcDbObjectId firstEntity;
  AcDbObjectId secondEntity;
  int firstJoint = -1;
  int secondJoint = -1;
  MvProduct* first = PickEndToJoin(firstEntity, firstJoint, "\nSelect first object...");
  if (first == nullptr) return;
  // The first product goes into the table before the second pick, so the table, which owns its
  // products, frees it on every return below.
  const MvProductId firstId = table.AddProduct(first);
  MvProduct* second = PickEndToJoin(secondEntity, secondJoint, "\nSelect second object...");
  if (second == nullptr) return;
  // Entity and joint must both match, so two different ends of one product pass this test. The
  // second copy is not in the table yet and has to be deleted by hand.
  if (secondEntity == firstEntity && secondJoint == firstJoint) {
    delete second;
    acutPrintf(L"\nBoth picks are at one end; pick the two ends to join\n");
    return;
  }
  const MvProductId secondId = table.AddProduct(second);
  MvAcCollectConnectedProducts(&table, nullptr, true, true);
  table.UpdateProductIds();
  // The ids are noted once the connected products are in and the ids are updated, but before the
  // join. A product whose id is missing from this set afterwards is one that the join added.
  std::set<MvProductId> before;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next()) before.insert(it.GetCurrent().id);

  MvSystemJoinEdges joiner(&MvAcMain::Workspace(), &table, firstId, secondId, firstJoint, secondJoint);
  joiner.SetPropertyProduct(first);
  if (!joiner.DoJoin(true)) {
    acutPrintf(L"\nThe two ends cannot be joined: no fittings found a way between them\n");
    return;
  }
  UpdateEntitiesFromTable(&table, WorkingDatabase(), false);
  // Comes after the write, because the message names the handles of the entities.
  SayWhatTheJoinMade(table, before);
}
