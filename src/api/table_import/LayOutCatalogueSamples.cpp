#include "api/table_import/LayOutCatalogueSamples.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvComponentFileManager.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"

namespace {

constexpr double kSampleSpacing = 1000.0;

// Registered class name, then model name: the map's text order is the sheet's order.
using SampleKey = std::pair<std::string, std::string>;

}  // namespace

void LayOutCatalogueSamples() {
  MvProductTable library;
  MvComponentFileManager manager(&library);
  // A library read that fails part-way keeps what it read: those products are still
  // worth a look, so the result is not examined.
  manager.ReadAllProducts(MvAcMain::Workspace().GetSettings()->componentLibraryPath);

  // The map owns its copies until the sheet table takes them over, so each copy has one
  // owner at a time. Products are visited in library order (ascending id), so of two of
  // one class and model the first read is the sample.
  std::map<SampleKey, std::unique_ptr<MvProduct>> samples;
  for (const MvProductId& id : library.IdsInOrder()) {
    MvProduct* product = library.GetProduct(id);
    SampleKey key{product->GetClassName(), product->model};
    if (samples.contains(key)) continue;
    std::unique_ptr<MvProduct> copy(static_cast<MvProduct*>(product->Clone()));
    if (copy != nullptr) samples.emplace(std::move(key), std::move(copy));
  }
  if (samples.empty()) return;

  MvProductTable sheet;
  std::string currentClass;
  double x = 0.0;
  double y = 0.0;
  for (auto& [key, sample] : samples) {
    if (key.first != currentClass) {
      currentClass = key.first;
      y += kSampleSpacing;
      x = 0.0;
    }
    sample->situation.origin.set(x, y, 0.0);
    sheet.AddProduct(sample.release());
    x += kSampleSpacing;
  }
  UpdateEntitiesFromTable(&sheet, acdbHostApplicationServices()->workingDatabase(), false);
}
