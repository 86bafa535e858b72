// The connection of free joints that lie together (ConnectAdjacentConnections) over
// 1,000,000 free joints: 10,000 products of 100 joints each, male and female joints facing
// each other 0.5 apart on a plan grid of 1 m, so that every joint finds its partner; in joints per second. The connections are cleared again, out of the timing,
// before each run.
#include <benchmark/benchmark.h>

#include <vector>

#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "system/edit/MvSystemResolver.h"

namespace {

constexpr int kProducts = 10000;
constexpr int kJointsEach = 100;
constexpr int kJoints = kProducts * kJointsEach;

constexpr int kPairs = kProducts / 2;

// Male product k holds joints facing +x at (1000 j, 1000 k); female product f the joints
// facing them 0.5 further along x at (1000 j + 0.5, 1000 ((f - j) mod kPairs)), so that
// no two products meet at more than one joint (a product holds one record per other).
MvProduct* CombProduct(int i) {
  auto* product = new VCircStraight(200, 1000);
  product->joints.PurgeAll();
  const bool male = i < kPairs;
  const int k = male ? i : i - kPairs;
  for (int j = 0; j < kJointsEach; ++j) {
    MvCircJoint* joint = male ? static_cast<MvCircJoint*>(new VCircMale()) : new VCircFemale();
    joint->dimension.Set(200);
    const double row = male ? k : (k - j + kPairs) % kPairs;
    const AcGePoint3d at(1000.0 * j + (male ? 0.0 : 0.5), 1000.0 * row, 0);
    joint->situation =
        MvSituation(at, male ? AcGeVector3d::kXAxis : -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    product->joints.Insert(joint, j);
  }
  product->situation = MvSituation();
  return product;
}

void BM_ConnectAdjacentConnections(benchmark::State& state) {
  MvBuildAllClasses();
  MvProductTable table;
  std::vector<MvProduct*> products;
  for (int i = 0; i < kProducts; ++i) {
    products.push_back(CombProduct(i));
    table.AddProduct(products.back());
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (MvProduct* product : products) product->ClearConnections();
    state.ResumeTiming();
    MvSystemResolver::ConnectAdjacentConnections(&table, 1.0, true);
  }
  for (MvProduct* product : products) {
    if (product->connections.size() != kJointsEach) state.SkipWithError("a joint found no partner");
  }
  state.counters["joints/s"] = benchmark::Counter(kJoints, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConnectAdjacentConnections)->Unit(benchmark::kMillisecond);

}  // namespace
