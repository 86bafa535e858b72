// The guide walk of the system adjustment over a run of 100,000 circular straights with a
// gap of 5 mm at every joint, the first straight the guide: each walk stretches every
// straight onto the one before, in products per second. The gaps are laid again, out of
// the timing, before each walk.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "system/edit/MvSystemResolver.h"

namespace {

constexpr int kProducts = 100000;
constexpr double kLength = 1000;
constexpr double kGap = 5;

void LayWithGaps(const std::vector<MvProduct*>& run) {
  for (std::size_t i = 0; i < run.size(); ++i) {
    run[i]->SetLength(kLength);
    run[i]->situation = MvSituation(AcGePoint3d((kLength + kGap) * static_cast<double>(i), 0, 0),
                                    AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  }
}

void BM_GuideWalk(benchmark::State& state) {
  MvBuildAllClasses();
  MvProductTable table;
  std::vector<MvProduct*> run;
  for (int i = 0; i < kProducts; ++i) {
    run.push_back(new VCircStraight(200, kLength));
    table.AddProduct(run.back());
    if (i > 0) run[i - 1]->ConnectWith(run.back(), 1, 0);
  }
  run.front()->keepUnadjusted = true;
  for (auto _ : state) {
    state.PauseTiming();
    LayWithGaps(run);
    state.ResumeTiming();
    MvSystemResolver::SimpleAdjust(&table, false, false, false);
  }
  const double last = run.back()->GetGlobalJointPosition(0).distanceTo(run[kProducts - 2]->GetGlobalJointPosition(1));
  if (last > 1e-6) state.SkipWithError("the walk did not reach the end of the run");
  state.counters["products/s"] = benchmark::Counter(kProducts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GuideWalk)->Unit(benchmark::kMillisecond);

}  // namespace
