// The model export of a drawing of 10,000 circular straights with 200 rooms, reported in
// products per second. The rooms lie in a row away from the products, so that every
// product tests each room in turn before it is found in none.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "api/exchange/PartsExport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircStraight.h"
#include "support/ProductEntities.h"

namespace {

constexpr int kProducts = 10000;
constexpr int kRooms = 200;

void BM_ExportPartsXml(benchmark::State& state) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  db.disableUndoRecording(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  for (int i = 0; i < kProducts; ++i) {
    auto* straight = new VCircStraight(160, 1000);
    straight->situation = MvSituation(AcGePoint3d(1200.0 * (i % 100), 1200.0 * (i / 100), 2500),
                                      AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    straight->systemName = "KX1";
    aerodux::test::AppendProduct(db, straight);
  }
  ExportRoomList rooms(kRooms);
  for (int i = 0; i < kRooms; ++i) {
    const double x = 5000.0 * i;
    MvPropertyStorage& properties = rooms[i].GetProperties();
    properties.Set("Name", "Room " + std::to_string(i), MvPropertyStorage::CreateOrUpdate);
    properties.Set("VentilationType", 0, MvPropertyStorage::CreateOrUpdate);
    properties.Set("A", 2700.0, MvPropertyStorage::CreateOrUpdate);
    rooms[i].boundary = {{AcGePoint2d(x, -9000)}, {AcGePoint2d(x + 4000, -9000)}, {AcGePoint2d(x + 4000, -5000)},
                         {AcGePoint2d(x, -5000)}};
  }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("aerodux-bench-parts-" + std::to_string(::getpid()) + ".xml");
  for (auto _ : state) benchmark::DoNotOptimize(ExportPartsXml(&db, rooms, path.string()));
  std::filesystem::remove(path);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  state.counters["products/s"] = benchmark::Counter(kProducts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportPartsXml)->Unit(benchmark::kMillisecond);

}  // namespace
