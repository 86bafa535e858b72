// The clash outline pass of the outline block over 200 circular ducts: 100 along x at
// one height crossing 100 along y above them, in products per second.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "arx/AcDbDatabase.h"
#include "settings/MvAcMain.h"
#include "object/MvBuildAllClasses.h"
#include "outline/MvAcPlaneProjectionCreator.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"

namespace {

// Builds one table of crossing ducts up front and reuses it in every iteration, while each
// iteration gets a new database and creator, so no pass starts with the outlines of the one
// before. The timer runs only around ProjectClashOutlines.
void BM_ClashOutlines(benchmark::State& state) {
  MvBuildAllClasses();
  MvProductTable table;
  constexpr int kPerLevel = 100;
  constexpr double kPitch = 400.0, kLength = kPerLevel * kPitch;
  // With a diameter of 200 and a pitch of 400, neighbours in a level stay 200 apart; the two
  // levels' axes lie 500 apart in height.
  for (int i = 0; i < kPerLevel; ++i) {
    auto* lower = new VCircStraight(200, kLength);
    lower->situation = MvSituation(AcGePoint3d(0, i * kPitch, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    table.AddProduct(lower);
    auto* upper = new VCircStraight(200, kLength);
    upper->situation = MvSituation(AcGePoint3d(i * kPitch, 0, 500), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis);
    table.AddProduct(upper);
  }
  const std::map<MvProductId, MvProductId> replaced;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true, true);
    db->disableUndoRecording(true);
    MvAcPlaneProjectionCreator creator(db.get(), "*Model_Space", &MvAcMain::workspace, true);
    creator.OpenOutput();
    state.ResumeTiming();
    creator.ProjectClashOutlines(&table, true, replaced, true);
    state.PauseTiming();
    // The output is closed while the database it was opened on still exists.
    creator.CloseOutput();
    db.reset();
    state.ResumeTiming();
  }
  // Each iteration counts 2 * 100 = 200 ducts.
  state.SetItemsProcessed(state.iterations() * 2 * kPerLevel);
}
BENCHMARK(BM_ClashOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
