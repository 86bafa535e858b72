// 1,000,000 constructions and releases of a database object holder (an empty one and one
// of a not-owned object: the record traffic alone) beside new/delete of a 16-byte record.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "arx/AcDbLine.h"
#include "util/ArxObjectHolder.h"

namespace {

constexpr int kCount = 1000000;

struct Record {
  void* pointer;
  std::int32_t flag;
  std::int32_t count;
};
static_assert(sizeof(Record) == 16);

void HolderEmpty(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      ArxObjectHolder<AcDbLine> holder;
      benchmark::DoNotOptimize(holder.rep());
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void HolderNotOwned(benchmark::State& state) {
  AcDbLine line;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      ArxObjectHolder<AcDbLine> holder(&line, 1);
      benchmark::DoNotOptimize(holder.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void NewDeleteRecord(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      auto* record = new Record{nullptr, 0, 1};
      benchmark::DoNotOptimize(record);
      delete record;
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

}  // namespace

BENCHMARK(HolderEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(HolderNotOwned)->Unit(benchmark::kMillisecond);
BENCHMARK(NewDeleteRecord)->Unit(benchmark::kMillisecond);
