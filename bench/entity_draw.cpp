// REGEN and SHADE of a drawing with 1,000 product entities, in entities per second: of
// circular straights (meshes when shaded, their line model in the wireframe display until
// the straights build bodies), and of circular surplus pieces (a solid of three united
// cylinders built per drawing, drawn as edges or as one shaded shell).
#include <benchmark/benchmark.h>

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiRegeneration.h"
#include "host/MvAcEntity.h"
#include "settings/MvAcMain.h"
#include "host/MvAcProductInterface.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircSurplus.h"
#include "settings/MvProjectSettings.h"
#include "support/ModuleClasses.h"

namespace {

constexpr int kEntities = 1000;

enum Products { kStraights = 0, kSurplusPieces = 1 };

std::unique_ptr<AcDbDatabase> MakeDrawing(Products products) {
  static const bool registered = [] {
    aerodux::test::RegisterModuleClasses();
    return true;
  }();
  (void)registered;
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  MvAcMain::ProjSettings().entityResolution = 16;
  AcDbBlockTable* blocks = nullptr;
  db->getSymbolTable(blocks, AcDb::kForRead);
  AcDbBlockTableRecord* model = nullptr;
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  for (int i = 0; i < kEntities; ++i) {
    MvProduct* product = products == kStraights ? static_cast<MvProduct*>(new VCircStraight(200, 1000))
                                                : static_cast<MvProduct*>(new VCircSurplus(200, 210, 5, 300));
    product->situation.origin = AcGePoint3d(1200.0 * i, 0, 0);
    auto* entity = new MvAcEntity(MvAcProductInterface::AddProduct(product));
    model->appendAcDbEntity(entity);
    entity->close();
  }
  model->close();
  db->disableUndoRecording(true);
  return db;
}

void Regenerate(benchmark::State& state, AcGiRegenType type) {
  const auto db = MakeDrawing(static_cast<Products>(state.range(0)));
  const AcGiRecordingViewport view(AcGeVector3d(1, 1, 1));
  AcGiGeometryRecorder recorder;
  for (auto _ : state) {
    const AcGiRegenerationResult result = AcGiRegeneration::regenerate(db.get(), view, recorder, type);
    if (result.drawn != kEntities) state.SkipWithError("not every entity was drawn");
    benchmark::DoNotOptimize(recorder.size());
  }
  state.counters["entities/s"] = benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void BM_Regen(benchmark::State& state) { Regenerate(state, kAcGiStandardDisplay); }
BENCHMARK(BM_Regen)->Arg(kStraights)->Arg(kSurplusPieces)->Unit(benchmark::kMillisecond);

void BM_Shade(benchmark::State& state) { Regenerate(state, kAcGiShadedDisplay); }
BENCHMARK(BM_Shade)->Arg(kStraights)->Arg(kSurplusPieces)->Unit(benchmark::kMillisecond);

}  // namespace
