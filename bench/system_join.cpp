// Joining in a large working table and in a large drawing. The two-bend search of the
// edge joiner over a working table of N products (1,000 and 10,000): two Ø200 straights
// of the test catalogue whose free ends face each other on parallel axes 1000 apart,
// beside runs of 100 connected straights. Every candidate pair of bends is tried as a
// whole solution in its own copy of the table; the figure is trial solutions per
// second. And the work of a join of two ends after its picks in a drawing of N Ø200
// straights, 1000 long, in collinear pairs 800 apart: the two products copied into a
// table with what is connected to them, the join of one pair's facing ends, the table
// written back and the changed entities drawn again (their bodies built), a pair after
// another on the same drawing.
#include <benchmark/benchmark.h>

#include "CountingJoiner.h"

#include <memory>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "arx/AcGiRecordingSession.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemWorkspace.h"
#include "system/join/MvSystemJoinEdges.h"

namespace {

constexpr int kRun = 100;
constexpr double kLength = 1000;

using CountingJoiner = bench::CountingJoiner<MvSystemJoinEdges>;

void BM_FindTwoBendSolutions(benchmark::State& state) {
  aerodux::test::SystemWorkspace workspace;
  MvProductTable table;
  const auto make = [&] {
    auto straight = workspace.NewProduct("VCircStraight", {{"diameter", 200}});
    straight->SetLength(kLength);
    MvProduct* product = straight.release();
    table.AddProduct(product);
    return product;
  };
  MvProduct* a = make();
  MvProduct* b = make();
  aerodux::test::PutJoint(a, 1, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  aerodux::test::PutJoint(b, 0, AcGePoint3d(2000, 1000, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
  MvProduct* previous = nullptr;
  for (int i = 2; i < state.range(0); ++i) {
    auto* straight = new VCircStraight(200, kLength);
    straight->situation.origin = AcGePoint3d((i % kRun) * kLength + kLength / 2, 10000.0 + (i / kRun) * 2000.0, 0);
    straight->disciplineName = a->disciplineName;
    table.AddProduct(straight);
    if (previous != nullptr && i % kRun != 0) previous->ConnectWith(straight, 1, 0);
    previous = straight;
  }

  CountingJoiner joiner(&MvAcMain::Workspace(), &table, a->GetId(), b->GetId(), 1, 0);
  long trials = 0;
  std::size_t solutions = 0;
  for (auto _ : state) {
    joiner.copies = 0;
    solutions = joiner.FindTwoBendSolutions().size();
    trials += joiner.copies - 1;
  }
  if (solutions == 0) state.SkipWithError("no two-bend solution");
  state.counters["trials/s"] = benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kIsRate);
  state.counters["trials"] = static_cast<double>(trials) / static_cast<double>(state.iterations());
  state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK(BM_FindTwoBendSolutions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The pairs of the drawing: entity 2k's joint 1 faces entity 2k + 1's joint 0 across the
// gap.
constexpr double kGap = 800;
constexpr int kPairsPerRow = 50;

std::vector<AcDbObjectId> AppendPairs(aerodux::test::SystemWorkspace& workspace, AcDbDatabase& db, int count) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < count; ++i) {
    auto straight = workspace.NewProduct("VCircStraight", {{"diameter", 200}});
    straight->SetLength(kLength);
    const int pair = i / 2;
    const AcGePoint3d end((pair % kPairsPerRow) * 4 * kLength + (i % 2) * kGap, (pair / kPairsPerRow) * kLength, 0);
    if (i % 2 == 0) {
      aerodux::test::PutJoint(straight.get(), 1, end, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    } else {
      aerodux::test::PutJoint(straight.get(), 0, end, -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    }
    MvAcEntity* entity = MvAcAppendProductEntity(&db, straight.release());
    if (entity == nullptr) break;
    ids.push_back(entity->objectId());
    entity->close();
  }
  return ids;
}

void BM_JoinEndsInDrawing(benchmark::State& state) {
  aerodux::test::SystemWorkspace workspace;
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  db.disableUndoRecording(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const std::vector<AcDbObjectId> ids = AppendPairs(workspace, db, static_cast<int>(state.range(0)));
  if (ids.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("the drawing cannot be made");
  std::size_t pair = 0;
  for (auto _ : state) {
    if (2 * pair + 1 >= ids.size()) {
      state.SkipWithError("every pair is joined");
      break;
    }
    MvProductTable table;
    MvProduct* first = CopyEntityProduct(ids[2 * pair]);
    MvProduct* second = CopyEntityProduct(ids[2 * pair + 1]);
    ++pair;
    if (first == nullptr || second == nullptr) {
      delete first;
      delete second;
      state.SkipWithError("a product of the drawing cannot be copied");
      break;
    }
    const MvProductId firstId = table.AddProduct(first);
    const MvProductId secondId = table.AddProduct(second);
    MvAcCollectConnectedProducts(&table, nullptr, true, true);
    table.UpdateProductIds();
    MvSystemJoinEdges joiner(&MvAcMain::Workspace(), &table, firstId, secondId, 1, 0);
    joiner.SetPropertyProduct(first);
    if (!joiner.DoJoin(true)) state.SkipWithError("the pair was not joined");
    AcDbObjectIdArray changed;
    UpdateEntitiesFromTable(&table, &db, false, &changed);
    AcGiGeometryRecorder recorder;
    AcGiRecordingSession session(recorder, &db, AcGiRecordingViewport(AcGeVector3d(1, 1, 1)));
    for (const AcDbObjectId& id : changed) {
      if (MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead)) {
        session.drawEntity(entity);
        entity->close();
      }
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_JoinEndsInDrawing)->Arg(1000)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
