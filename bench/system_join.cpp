// The two-bend search of the edge joiner over a working table of 2,000 products: two Ø200
// straights of the test catalogue whose free ends face each other on parallel axes 1000
// apart, beside runs of 100 connected straights. Every candidate pair of bends is tried
// as a whole solution in its own copy of the table; the figure is trial solutions per
// second.
#include <benchmark/benchmark.h>

#include <memory>

#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemWorkspace.h"
#include "system/join/MvSystemJoinEdges.h"

namespace {

constexpr int kProducts = 2000;
constexpr int kRun = 100;
constexpr double kLength = 1000;

// Counts the table copies: one for the search, one for each trial solution.
class CountingJoiner : public MvSystemJoinEdges {
 public:
  using MvSystemJoinEdges::MvSystemJoinEdges;
  long copies = 0;

 protected:
  MvProductTable* CreateTemporaryTable(MvProduct*& first, MvProduct*& second) override {
    ++copies;
    return MvSystemJoinEdges::CreateTemporaryTable(first, second);
  }
};

void BM_FindTwoBendSolutions(benchmark::State& state) {
  aerodux::test::SystemWorkspace workspace;
  MvProductTable table;
  const auto make = [&] {
    auto straight = workspace.NewProduct("VCircStraight", {{"diameter", 200}});
    straight->SetLength(kLength);
    MvProduct* product = straight.release();
    table.AddProduct(product);
    return product;
  };
  MvProduct* a = make();
  MvProduct* b = make();
  aerodux::test::PutJoint(a, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  aerodux::test::PutJoint(b, 0, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
  MvProduct* previous = nullptr;
  for (int i = 2; i < kProducts; ++i) {
    auto* straight = new VCircStraight(200, kLength);
    straight->situation.origin = AcGePoint3d((i % kRun) * kLength + kLength / 2, 10000.0 + (i / kRun) * 2000.0, 0);
    straight->disciplineName = a->disciplineName;
    table.AddProduct(straight);
    if (previous != nullptr && i % kRun != 0) previous->ConnectWith(straight, 1, 0);
    previous = straight;
  }

  CountingJoiner joiner(&MvAcMain::Workspace(), &table, a->GetId(), b->GetId(), 1, 0);
  long trials = 0;
  std::size_t solutions = 0;
  for (auto _ : state) {
    joiner.copies = 0;
    solutions = joiner.FindTwoBendSolutions().size();
    trials += joiner.copies - 1;
  }
  if (solutions == 0) state.SkipWithError("no two-bend solution");
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
  state.counters["trials"] = static_cast<double>(trials) / static_cast<double>(state.iterations());
  state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK(BM_FindTwoBendSolutions)->Unit(benchmark::kMillisecond);

}  // namespace
