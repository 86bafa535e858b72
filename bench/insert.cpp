// INSERT of a drawing with 10,000 lines as a block of another drawing, reported in
// objects per second (the entities cloned into the block).
#include <benchmark/benchmark.h>

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"

namespace {

constexpr int kEntities = 10000;

std::unique_ptr<AcDbDatabase> MakeSource() {
  auto db = std::make_unique<AcDbDatabase>();
  db->disableUndoRecording(true);
  AcDbBlockTable* blocks = nullptr;
  db->getBlockTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  for (int i = 0; i < kEntities; ++i) {
    auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0.5 * i));
    model->appendAcDbEntity(line);
    line->close();
  }
  model->close();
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
