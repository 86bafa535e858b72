// The generic product data: reading a generated list file of 2,000 definitions and
// 2,000 instances through its merge (budget: under 0.5 s), and building products from
// it (Initialize; budget: at least 20,000 products a second).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "dataproduct/GeneratedGenericData.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "dataproduct/VGenericProduct.h"
#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "settings/MvProjectSettings.h"

namespace {

constexpr int kCount = 2000;

// The generated files in a folder of their own, removed with the data. The records are
// read by their registered class names, so the registry is built first.
struct GeneratedData {
  GeneratedData() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
    aerodux::test::WriteGeneratedGenericData(folder, kCount);
    settings.genFilesPath = (folder / "gen_files.xml").string();
  }
  ~GeneratedData() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench-generic-" + std::to_string(getpid()));
  MvProjectSettings settings;
};

GeneratedData& Data() {
  static GeneratedData data;
  return data;
}

void BM_ReadTubeSettings(benchmark::State& state) {
  for (auto _ : state) {
    MvTubeSettings root;
    ReadTubeSettings(root, &Data().settings);
    if (root.productDefinitions.size() != kCount || root.productDefInstances.size() != kCount)
      state.SkipWithError("not everything was read");
    benchmark::DoNotOptimize(root.productDefinitions.size());
  }
}
BENCHMARK(BM_ReadTubeSettings)->Unit(benchmark::kMillisecond);

void BM_InitializeGenericProducts(benchmark::State& state) {
  MvTubeSettings root;
  ReadTubeSettings(root, &Data().settings);
  auto& definitions = MvAcMain::Workspace().GetCatalogue()->productDefinitions;
  for (MvProductDefinition& definition : root.productDefinitions) definitions[definition.Name] = &definition;
  std::vector<std::unique_ptr<VGenericProduct>> products;
  for (const MvProductDefInstance& instance : root.productDefInstances) {
    auto& product = products.emplace_back(std::make_unique<VGenericProduct>());
    product->ProdDefName = instance.ProdDefName;
    product->VarNames = instance.VarNames;
    product->VarValues = instance.VarValues;
  }
  for (auto _ : state) {
    for (auto& product : products) product->Initialize();
    benchmark::DoNotOptimize(products.back()->joints.size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(products.size()));
  definitions.clear();
}
BENCHMARK(BM_InitializeGenericProducts)->Unit(benchmark::kMillisecond);

}  // namespace
