// The fit check and the table copy of a joining try over 100,000 connected straights (runs
// of 1,000 circular, rectangular and flat-oval straights in turn, each run joined end to
// end): HasCorrectFit in connections per second, MvProductTable::Set in products per
// second.
#include <benchmark/benchmark.h>

#include <memory>

#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"

namespace {

constexpr int kProducts = 100000;
constexpr int kRun = 1000;
constexpr double kLength = 1000;
constexpr int kConnections = kProducts - kProducts / kRun;

MvProduct* Straight(int family) {
  switch (family) {
    case 0: return new VCircStraight(200, kLength);
    case 1: return new VRectStraight(300, 500, kLength);
    default: return new VFlatOvalStraight(300, 500, kLength);
  }
}

// Each run along +x at its own height, its straights joined joint 1 to joint 0.
std::unique_ptr<MvProductTable> ConnectedTable() {
  MvBuildAllClasses();
  auto table = std::make_unique<MvProductTable>();
  MvProduct* previous = nullptr;
  for (int i = 0; i < kProducts; ++i) {
    const int run = i / kRun;
    MvProduct* product = Straight(run % 3);
    product->situation.origin = AcGePoint3d((i % kRun) * kLength + kLength / 2, run * 2000.0, 0);
    table->AddProduct(product);
    if (i % kRun != 0) previous->ConnectWith(product, 1, 0);
    previous = product;
  }
  return table;
}

void BM_HasCorrectFit(benchmark::State& state) {
  const std::unique_ptr<MvProductTable> table = ConnectedTable();
  for (auto _ : state) {
    MvErrorLog log;
    const bool fits = MvSystemResolver::HasCorrectFit(table.get(), &log, nullptr);
    benchmark::DoNotOptimize(fits);
    if (!fits || !log.empty()) state.SkipWithError("the generated table does not fit");
  }
  state.counters["connections/s"] = benchmark::Counter(kConnections, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HasCorrectFit)->Unit(benchmark::kMillisecond);

void BM_ProductTableSet(benchmark::State& state) {
  const std::unique_ptr<MvProductTable> table = ConnectedTable();
  MvProductTable copy;
  for (auto _ : state) {
    if (!copy.Set(table.get())) state.SkipWithError("a product could not be cloned");
  }
  state.counters["products/s"] = benchmark::Counter(kProducts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProductTableSet)->Unit(benchmark::kMillisecond);

}  // namespace
