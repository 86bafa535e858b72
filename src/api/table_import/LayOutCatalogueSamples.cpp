#include "api/table_import/LayOutCatalogueSamples.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcUt.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvComponentFileManager.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "selector/MvWorkspace.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"
#include "win/WinPath.h"

namespace {

constexpr double kSampleSpacing = 1000.0;

// Registered class name, then model name: the map's text order is the sheet's order.
using SampleKey = std::pair<std::string, std::string>;

}  // namespace

void LayOutCatalogueSamples() {
  MvProductTable library;
  MvComponentFileManager manager(&library);
  // A library read that fails part-way keeps what it read: those products are still
  // worth a look, and the sheet says the read was not whole.
  const std::string& path = MvAcMain::Workspace().GetSettings()->componentLibraryPath;
  const bool whole = manager.ReadAllProducts(path);
  const std::wstring shown = win::ShownPath(path);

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
  if (samples.empty()) {
    acutPrintf(L"\nThe product library %ls %ls; no sample is laid out\n", shown.c_str(),
               whole ? L"holds no product" : L"cannot be read");
    return;
  }
  const int count = static_cast<int>(samples.size());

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
  acutPrintf(L"\nLaid out %d sample%ls of the product library %ls%ls\n", count, count == 1 ? L"" : L"s", shown.c_str(),
             whole ? L"" : L" (the library could not be read whole)");
}
