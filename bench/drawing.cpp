// SAVE and OPEN of a drawing with 100,000 lines in model space through our drawing
// file, reported in objects per second (the lines plus the drawing's own objects).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"

namespace {

constexpr int kLines = 100000;

std::wstring BenchPath() {
  return (std::filesystem::temp_directory_path() / "aerodux-bench-drawing.drw").wstring();
}

std::unique_ptr<AcDbDatabase> MakeDrawing() {
  auto db = std::make_unique<AcDbDatabase>();
  AcDbBlockTable* blocks = nullptr;
  db->getSymbolTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  for (int i = 0; i < kLines; ++i) {
    auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0.5 * i));
    model->appendAcDbEntity(line);
    line->close();
  }
  model->close();
  db->disableUndoRecording(true);
  return db;
}

void BM_SaveDrawing(benchmark::State& state) {
  const auto db = MakeDrawing();
  const std::wstring path = BenchPath();
  const auto objects = static_cast<double>(db->objectIds().size());
  for (auto _ : state) {
    if (db->saveAs(path.c_str()) != Acad::eOk) state.SkipWithError("save failed");
  }
  state.counters["objects/s"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);

void BM_OpenDrawing(benchmark::State& state) {
  const std::wstring path = BenchPath();
  double objects = 0;
  {
    const auto db = MakeDrawing();
    objects = static_cast<double>(db->objectIds().size());
    db->saveAs(path.c_str());
  }
  for (auto _ : state) {
    AcDbDatabase db(false);
    if (db.readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(db);
  }
  state.counters["objects/s"] = benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
