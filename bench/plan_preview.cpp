// The live plan preview of one product entity in a plan view, as every regeneration runs
// it: a horizontal circular straight by the fast path, and an insulated tee by the full
// path (clone, projection passes, centre lines, drawing and deleting the outline
// objects). Items are drawings.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "arx/AcDbDatabase.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "joint/MvInsulation.h"
#include "object/MvBuildAllClasses.h"
#include "outline/MvPreview2D.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "support/ProductEntities.h"

namespace {

// The preview database made once, with the registry kept in a scratch folder.
void SetUpPreview() {
  static const bool ready = [] {
    static std::string home = "/tmp/bench-plan-preview-XXXXXX";
    if (mkdtemp(home.data()) != nullptr) setenv("CADHOST_HOME", home.c_str(), 1);
    MvBuildAllClasses();
    MvAcEntity::rxInit();
    acrxBuildClassHierarchy();
    SetupPreview2D(true);
    return true;
  }();
  (void)ready;
}

void DrawPreviews(benchmark::State& state, MvProduct* product) {
  SetUpPreview();
  AcDbDatabase db(true, true);
  const AcDbObjectId id = aerodux::test::AppendProduct(db, product);
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, &db);
  AcDbEntity* entity = nullptr;
  acdbOpenObject(entity, id, AcDb::kForRead);
  for (auto _ : state) {
    recorder.clear();
    benchmark::DoNotOptimize(DrawPreview2D(&session.viewportDraw(), entity));
  }
  entity->close();
  state.SetItemsProcessed(state.iterations());
}

void BM_StraightFastPath(benchmark::State& state) {
  auto* duct = new VCircStraight(315, 2000);
  duct->SetDiscipline("Ventilation");
  DrawPreviews(state, duct);
}

void BM_InsulatedTeeFullPath(benchmark::State& state) {
  auto* tee = new VCircTee;
  tee->SetDiscipline("Ventilation");
  tee->SetData({{"diameter1", 315}});
  tee->insulation = std::make_unique<MvInsulation>();
  tee->insulation->AddSingleLayerSegment(50, true, true);
  DrawPreviews(state, tee);
}

BENCHMARK(BM_StraightFastPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsulatedTeeFullPath)->Unit(benchmark::kMicrosecond);

}  // namespace
