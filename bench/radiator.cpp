// The radiator's heat output search on a model of one rating point (75, 65, 20, 1000),
// n 1.3, 1000 x 600: the worked example, met after 897 steps of 0.01 K, and a need of
// 3000 W the model cannot give, which walks all 4,901 steps down to the rating room
// temperature + 5 before it fails.
#include <benchmark/benchmark.h>

#include "object/MvBuildAllClasses.h"
#include "products/equipment/VRadiator.h"

namespace {

VRadiator& Sample() {
  static VRadiator* radiator = [] {
    MvBuildAllClasses();
    auto* made = new VRadiator;
    made->radiatorData.n = 1.3;
    made->radiatorData.width = 1000;
    made->radiatorData.height = 600;
    MvRadiatorHeatTransfer point;
    point.tempIn = 75;
    point.tempOut = 65;
    point.tempRoom = 20;
    point.effect = 1000;
    made->radiatorData.heatTransfers = {point};
    return made;
  }();
  return *radiator;
}

void Run(benchmark::State& state, double required, bool met) {
  const VRadiator& radiator = Sample();
  for (auto _ : state) {
    double flow = 0, tReturn = 0;
    int percent = 0;
    const bool found = radiator.CalcHeatTransfer(75, 65, 20, required, flow, tReturn, percent);
    benchmark::DoNotOptimize(tReturn);
    if (found != met) state.SkipWithError("unexpected answer");
  }
}

void BM_HeatOutputWorkedExample(benchmark::State& state) { Run(state, 1000, true); }
void BM_HeatOutputBeyondReach(benchmark::State& state) { Run(state, 3000, false); }

BENCHMARK(BM_HeatOutputWorkedExample);
BENCHMARK(BM_HeatOutputBeyondReach);

}  // namespace
