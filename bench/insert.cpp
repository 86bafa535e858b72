// INSERT of a drawing with 10,000 lines as a block of another drawing, reported in
// objects per second (the entities cloned into the block).
#include <benchmark/benchmark.h>

#include <memory>

#include "LineDrawing.h"
#include "arx/AcDbDatabase.h"

namespace {

constexpr int kEntities = 10000;

std::unique_ptr<AcDbDatabase> MakeSource() {
  auto db = std::make_unique<AcDbDatabase>();
  db->disableUndoRecording(true);
  AppendLines(*db, kEntities);
  return db;
}

void BM_InsertDrawing(benchmark::State& state) {
  const auto source = MakeSource();
  for (auto _ : state) {
    state.PauseTiming();
    auto target = std::make_unique<AcDbDatabase>();
    target->disableUndoRecording(true);
    state.ResumeTiming();
    AcDbObjectId blockId;
    if (target->insert(blockId, L"PART", source.get()) != Acad::eOk) state.SkipWithError("insert failed");
    state.PauseTiming();
    target.reset();
    state.ResumeTiming();
  }
  state.counters["objects/s"] = benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InsertDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
