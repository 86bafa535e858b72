// The plan outline: joining the segments of the hidden-line output into polylines, and
// the three hidden-line passes over one insulated circular duct, as the viewport drawing
// of a product entity in a plan view runs them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "settings/MvAcMain.h"
#include "joint/MvInsulation.h"
#include "object/MvBuildAllClasses.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "outline/OutlineSegmentStore.h"
#include "outline/OutlineTarget.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"

namespace {

AcDbObjectId ModelSpace(AcDbDatabase& db) {
  AcDbBlockTable* blocks = nullptr;
  db.getBlockTable(blocks, AcDb::kForRead);
  AcDbObjectId id;
  blocks->getAt(ACDB_MODEL_SPACE, id);
  blocks->close();
  return id;
}

// 25,000 unit squares on a grid, their 100,000 sides added in random order and
// direction, joined into 25,000 closed polylines.
void BM_JoinSegments(benchmark::State& state) {
  struct Side {
    AcGePoint2d a, b;
  };
  std::vector<Side> sides;
  for (int i = 0; i < 25000; ++i) {
    const double x = (i % 250) * 2.0, y = (i / 250) * 2.0;
    const AcGePoint2d p[4] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
    for (int k = 0; k < 4; ++k) sides.push_back({p[k], p[(k + 1) % 4]});
  }
  std::mt19937 random(55);
  std::shuffle(sides.begin(), sides.end(), random);
  for (Side& side : sides) {
    if (random() % 2) std::swap(side.a, side.b);
  }
  OutlineSegmentStore store;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true, true);
    db->disableUndoRecording(true);
    state.ResumeTiming();
    for (const Side& side : sides) store.Add("", "AERODUX_CONTINUOUS", side.a, side.b);
    OutlineTarget target;
    target.Open(ModelSpace(*db));
    store.JoinSegmentsToPolylines(target);
    target.Close();
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sides.size()));
}

// The product, insulation and lining passes over a circular duct with external
// insulation and an inner lining, at 32 facets per turn.
void BM_InsulatedDuctPasses(benchmark::State& state) {
  MvBuildAllClasses();
  AcDbDatabase db(true, true);
  db.disableUndoRecording(true);
  MvProductTable table;
  auto* duct = new VCircStraight(315, 2000);
  duct->insulation = std::make_unique<MvInsulation>();
  duct->insulation->AddSingleLayerSegment(50, true, true);
  duct->insulation->AddSingleLayerSegment(25, true, false);
  table.AddProduct(duct);
  MvAcPlaneProjectionCreator creator(&db, "*Model_Space", &MvAcMain::workspace, true);
  for (auto _ : state) {
    creator.OpenOutput();
    creator.ProjectProductOutlines(&table, 32);
    creator.ProjectInsulationOutlines(&table, 32);
    creator.ProjectLiningOutlines(&table, 32);
    creator.CloseOutput();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_JoinSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsulatedDuctPasses)->Unit(benchmark::kMillisecond);

}  // namespace
