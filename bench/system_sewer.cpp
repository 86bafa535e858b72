// The sewer branch search of the tee joiner over a working table of 500 products: a level
// Ø200 branch 2000 above a level Ø400 main of the test catalogue in a drainage system,
// beside runs of 100 connected straights whose runs are joined end to start across a gap,
// so that no candidate fits and all four phases of the search run. Every candidate is built as a whole trial solution in its own
// copy of the table; the figure is trial builds per second.
#include <benchmark/benchmark.h>

#include "CountingJoiner.h"

#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemWorkspace.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvErrorHandler.h"

namespace {

constexpr int kProducts = 500;
constexpr int kRun = 100;
constexpr double kLength = 1000;

using CountingJoiner = bench::CountingJoiner<MvSystemJoinTee>;

void BM_FindSewerSolutions(benchmark::State& state) {
  aerodux::test::SystemWorkspace workspace;
  MvProductTable table;
  const auto make = [&](double diameter, double length) {
    auto straight = workspace.NewProduct("VCircStraight", {{"diameter", diameter}});
    straight->SetLength(length);
    straight->systemName = aerodux::test::kSewerSystem;
    MvProduct* product = straight.release();
    table.AddProduct(product);
    return product;
  };
  MvProduct* main = make(400, 3000);
  MvProduct* branch = make(200, 1000);
  aerodux::test::PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  aerodux::test::PutJoint(branch, 1, AcGePoint3d(1500, 500, 2000), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
  MvProduct* previous = nullptr;
  for (int i = 2; i < kProducts; ++i) {
    auto* straight = new VCircStraight(200, kLength);
    straight->situation.origin = AcGePoint3d((i % kRun) * kLength + kLength / 2, 10000.0 + (i / kRun) * 2000.0, 0);
    straight->disciplineName = main->disciplineName;
    table.AddProduct(straight);
    if (previous != nullptr) previous->ConnectWith(straight, 1, 0);
    previous = straight;
  }

  CountingJoiner joiner(&MvAcMain::Workspace(), &table, branch->GetId(), main->GetId(), 1, false, false, false);
  joiner.SetPickPoint(2500, 0, 0);
  long trials = 0;
  std::size_t solutions = 0;  // none expected
  for (auto _ : state) {
    BeginCommandErrors("BENCH", true);
    joiner.copies = 0;
    solutions = joiner.FindSewerSolutions().size();
    trials += joiner.copies - 1;
  }
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
  state.counters["trials"] = static_cast<double>(trials) / static_cast<double>(state.iterations());
  if (solutions != 0) state.SkipWithError("a candidate fitted");
}
BENCHMARK(BM_FindSewerSolutions)->Unit(benchmark::kMillisecond);

}  // namespace
