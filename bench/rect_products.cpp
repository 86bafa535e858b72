// Times what the editor and the joiners do most with a rectangular product: a copy made
// through the copy filer (Clone), its named parameters set (SetData: defaults and joints)
// and its article text built (GetDimensionName), for every rectangular class of the
// product kit's rows, in products per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"

namespace {

// One class and the sample the kit sets on it. Later rectangular classes add theirs.
struct Row {
  const char* className;
  MvObject::DataMap sample;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"VRectStraight", {{"a", 800}, {"b", 400}, {"l", 1500}}},
      {"VPlenumChamber", {{"a", 600}, {"b", 400}, {"l", 1000}}},
      {"VRectBox", {{"a", 1000}, {"b", 500}, {"l", 2000}}},
  };
  return rows;
}

// The country is read from the installation once; without one it would be looked for at
// every name.
void UseInstallation() {
  const auto folder = std::filesystem::temp_directory_path() / "aerodux-bench-rect";
  std::filesystem::create_directories(folder / "Db");
  std::ofstream(folder / "Application.txt") << "SE\r\n";
  ::setenv("CADHOST_INSTALL", folder.string().c_str(), 1);
}

void BM_RectCloneSetDataName(benchmark::State& state) {
  UseInstallation();
  MvBuildAllClasses();
  MvProduct::pProportions = nullptr;
  const Row& row = Rows()[static_cast<std::size_t>(state.range(0))];
  std::unique_ptr<MvProduct> original(MvProduct::Create(row.className));
  if (!original) {
    state.SkipWithError("class not registered");
    return;
  }
  original->SetData(row.sample);
  state.SetLabel(row.className);
  for (auto _ : state) {
    std::unique_ptr<MvObject> copy(original->Clone());
    auto* product = static_cast<MvProduct*>(copy.get());
    product->SetData(row.sample);
    std::string name = product->GetDimensionName();
    benchmark::DoNotOptimize(name);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RectCloneSetDataName)->DenseRange(0, static_cast<int>(Rows().size()) - 1);

}  // namespace
