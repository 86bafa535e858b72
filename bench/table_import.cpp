// The import's reading of which record joint meets which: RebuildConnections followed by
// PairConnections over 2,000 records of four joints each, laid as a run in which every
// record names the one before and the one after it (and a name no record has), in
// records per second.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "api/table_import/ImportConnectionPairing.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "selector/MvWorkspace.h"

namespace {

constexpr int kRecords = 2000;
constexpr double kLength = 1000;

MvJoint* Joint(const AcGePoint3d& at, const AcGeVector3d& direction) {
  auto* joint = new MvCircJoint;
  static_cast<MvCircDim*>(joint->GetDimension())->Set(200);
  joint->situation = MvSituation(at, direction, direction.perpVector());
  return joint;
}

std::string Name(int i) { return std::to_string(100000 + i); }

// Record i runs from x = i * kLength to the next, with two side outlets; it names its
// neighbours at the ends away from where they meet, so that the rebuild re-keys them.
void Fill(MvTableImport& import) {
  for (int i = 0; i < kRecords; ++i) {
    auto* record = new MvImportRecord;
    record->kind = MvImportRecord::eStraightWithBranches;
    record->name = Name(i);
    const double x = i * kLength;
    record->joints.Insert(Joint(AcGePoint3d(x, 0, 0), AcGeVector3d(-1, 0, 0)));
    record->joints.Insert(Joint(AcGePoint3d(x + kLength, 0, 0), AcGeVector3d(1, 0, 0)));
    record->joints.Insert(Joint(AcGePoint3d(x + kLength / 3, 200, 0), AcGeVector3d(0, 1, 0)));
    record->joints.Insert(Joint(AcGePoint3d(x + 2 * kLength / 3, -200, 0), AcGeVector3d(0, -1, 0)));
    if (i > 0) record->connections.emplace(1, Name(i - 1));
    if (i + 1 < kRecords) record->connections.emplace(0, Name(i + 1));
    record->connections.emplace(2, "no such record");
    import.AddRecord(record);
    import.recordsByName.emplace(record->name, record);
  }
}

void RebuildAndPair(benchmark::State& state) {
  MvBuildAllClasses();
  MvWorkspace workspace;
  MvTableImport import(&workspace);
  Fill(import);
  std::vector<std::map<std::int32_t, std::string>> given;
  for (const MvImportRecord* record : import.records) given.push_back(record->connections);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < given.size(); ++i) {
      import.records[i]->connections = given[i];
      import.records[i]->resolvedConnections.clear();
    }
    state.ResumeTiming();
    RebuildConnections(import);
    PairConnections(import);
    benchmark::DoNotOptimize(import.records.back()->resolvedConnections.size());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

BENCHMARK(RebuildAndPair)->Unit(benchmark::kMillisecond);
