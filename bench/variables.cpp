// Times the values of the variables that layer names, exports and part-field queries ask
// for every product: SYSTEM, FLOW, DIAMETER and ELEVATION of 10,000 circular straights,
// reported as values per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircStraight.h"
#include "room_text/MvVariableManager.h"
#include "settings/MvRegUnits.h"

namespace {

void VariableValues(benchmark::State& state) {
  MvBuildAllClasses();
  MvObjectClass::BuildHierarchy();
  MvRegUnits::SetMeasureUnit("mm");
  MvRegUnits::SetFlowUnit("l/s");
  std::vector<std::unique_ptr<VCircStraight>> straights;
  for (int i = 0; i < 10000; ++i) {
    auto straight = std::make_unique<VCircStraight>(100.0 + 5 * (i % 100), 1000.0 + i);
    straight->systemName = "TA" + std::to_string(i % 7);
    straight->flow = 0.01 * i;
    straight->designFlow = 50.0;
    straight->situation.origin = AcGePoint3d(i, 2 * i, 2700.0 + i % 13);
    straights.push_back(std::move(straight));
  }
  MvVariableManager manager;
  manager.Initialize();
  const std::string names[] = {"SYSTEM", "FLOW", "DIAMETER", "ELEVATION"};
  for (auto _ : state) {
    for (const auto& straight : straights) {
      for (const std::string& name : names) benchmark::DoNotOptimize(manager.GetVarValue(straight.get(), name));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(straights.size() * std::size(names)));
}

BENCHMARK(VariableValues)->Unit(benchmark::kMillisecond);

}  // namespace
