// The class dispatch of product bodies: finding the row of a product, which every body
// build of entity drawing does once per pass, for a class near the end of the table
// and for one that no row takes (the whole table walked).
#include <benchmark/benchmark.h>

#include <memory>

#include "body/MvBodyDispatch.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

namespace {

void FindRow(benchmark::State& state, const char* className) {
  MvBuildAllClasses();
  std::unique_ptr<MvObject> object(MvObjectClass::Get(className)->CreateMvObject());
  const auto& product = dynamic_cast<const MvProduct&>(*object);
  for (auto _ : state) benchmark::DoNotOptimize(MvBodyDispatch::Find(product));
}

void BM_FindLastRow(benchmark::State& state) { FindRow(state, "VCircRectTapSection"); }
void BM_FindNoRow(benchmark::State& state) { FindRow(state, "VCircMeasureStraight"); }

BENCHMARK(BM_FindLastRow);
BENCHMARK(BM_FindNoRow);

}  // namespace
