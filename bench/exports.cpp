// The import of a product-selection project of 1,000 terminals, each with two curves of
// five points and its sound data, into a product table, reported in products per second;
// the whole insertion of such projects of 1,000, 10,000 and 20,000 products into a
// drawing with undo recorded, as a command inserts them, with the peak memory it took
// and the slope of its time against the count (1 is linear); and a number field read by
// path from the products of a drawing of 10,000 straights, as each call from outside
// reads it (a query, a copy of the entity's product, the answer), reported in calls per
// second.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "api/ExchangeExports.h"
#include "api/PartFieldExports.h"
#include "api/exchange/PxProjectImport.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "support/ProductEntities.h"

namespace {

constexpr int kProducts = 1000;
constexpr int kDrawingProducts = 10000;

std::string Curve(int position) {
  std::string curve = R"({"k":1.5,"n":2,"Position":)" + std::to_string(position) + R"(,"Points":[)";
  for (int i = 0; i < 5; ++i)
    curve += std::string(i ? "," : "") + R"({"AirVolume":)" + std::to_string(10 * (i + 1)) +
             R"(,"PressureLoss":)" + std::to_string(20 + i) + R"(,"LwSum":)" + std::to_string(30 + i) + "}";
  return curve + "]}";
}

std::string Project(int products = kProducts) {
  const std::string element =
      R"({"ProductConfigDto":{"Extras":{"VentilationData":{"Curves":[)" + Curve(0) + "," + Curve(1) +
      R"(],"CorrectionFactors":{"Lw63":1,"Lw125":2,"Lw250":3,"Lw500":4,"Lw1000":5,"Lw2000":6,"Lw4000":7,"Lw8000":8},)"
      R"("Attenuation":{"Lw63":5.0,"Lw125":6,"Lw250":7,"Lw500":8,"Lw1000":9,"Lw2000":10,"Lw4000":11,"Lw8000":12}}},)"
      R"("AeroduxClassName":"VCircFlowPoint","AeroduxDimensions":[{"Name":"diameter","Value":"125"}],)"
      R"("WorkingSetupId":2,"ProductName":"KFP","ArticleName":"KFP+PL-125","SystemTypeId":1,"CatalogCategoryId":5},)"
      R"("Position":{"X":100,"Y":200,"Z":2500},"Direction":{"X":1,"Y":0,"Z":0},"Normal":{"X":0,"Y":0,"Z":1},)"
      R"("AirFlow":42.5,"TotalPressureDrop":31})";
  std::string project = "[";
  project.reserve(products * (element.size() + 1) + 2);
  for (int i = 0; i < products; ++i) project += (i ? "," : "") + element;
  return project + "]";
}

void BM_ImportPxProject(benchmark::State& state) {
  MvBuildAllClasses();
  const std::string project = Project();
  for (auto _ : state) {
    MvProductTable table;
    if (ImportPxProject(project, table) != kProducts) state.SkipWithError("products missing");
  }
  state.counters["products/s"] = benchmark::Counter(kProducts, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportPxProject)->Unit(benchmark::kMillisecond);

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when there is none.
double StatusKilobytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1));
  }
  return 0.0;
}

// The least processor seconds of each count measured so far, for the slope of the later
// ones.
std::map<int, double>& InsertionSeconds() {
  static std::map<int, double> seconds;
  return seconds;
}

void BM_InsertProductsFromPXProject(benchmark::State& state) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  // One small insertion first, so that the first count measured pays no start-up.
  static const bool warm = [] {
    const std::string small = Project(100);
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const bool inserted = AeroduxInsertProductsFromPXProject(&db, std::wstring(small.begin(), small.end()).c_str()) == 100;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return inserted;
  }();
  if (!warm) state.SkipWithError("the warm-up inserted nothing");
  const int products = static_cast<int>(state.range(0));
  const std::string narrow = Project(products);
  const std::wstring project(narrow.begin(), narrow.end());
  double seconds = 0.0;
  double peakGrowth = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      AcDbDatabase db;
      acdbHostApplicationServices()->setWorkingDatabase(&db);
      // The peak is taken from here: what earlier runs freed goes back first.
      malloc_trim(0);
      std::ofstream("/proc/self/clear_refs") << "5";
      const double before = StatusKilobytes("VmRSS");
      // Processor time, so that the slope does not follow the load of a shared machine;
      // the insertion runs on the calling thread only.
      const std::clock_t start = std::clock();
      state.ResumeTiming();
      if (AeroduxInsertProductsFromPXProject(&db, project.c_str()) != products) state.SkipWithError("products missing");
      state.PauseTiming();
      seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      peakGrowth = StatusKilobytes("VmHWM") - before;
      acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    state.ResumeTiming();
  }
  // The least of the repetitions: what the count costs without the machine's other load.
  double& least = InsertionSeconds()[products];
  least = least == 0.0 ? seconds : std::min(least, seconds);
  state.counters["peak_MB"] = peakGrowth / 1024.0;
  state.counters["KB/product"] = peakGrowth / products;
  const auto& [fewest, fewestSeconds] = *InsertionSeconds().begin();
  if (fewest < products) {
    state.counters["slope"] = std::log(least / fewestSeconds) / std::log(static_cast<double>(products) / fewest);
  }
  state.counters["products/s"] = benchmark::Counter(products, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InsertProductsFromPXProject)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_AeroduxGetPartFieldDouble(benchmark::State& state) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  db.disableUndoRecording(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  std::vector<std::wstring> handles;
  handles.reserve(kDrawingProducts);
  for (int i = 0; i < kDrawingProducts; ++i) {
    auto* straight = new VCircStraight(160, 1000);
    straight->situation = MvSituation(AcGePoint3d(1200.0 * i, 0, 2500), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    straight->flow = i;
    const AcDbObjectId id = aerodux::test::AppendProduct(db, straight);
    const std::string handle = MvAcProductInterface::HandleToString(id.handle());
    handles.emplace_back(handle.begin(), handle.end());
  }
  std::size_t next = 0;
  for (auto _ : state) {
    double flow = 0.0;
    if (!AeroduxGetPartFieldDouble(handles[next].c_str(), L"/Part/Flow", &flow)) state.SkipWithError("no flow");
    benchmark::DoNotOptimize(flow);
    next = (next + 1) % handles.size();
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  state.counters["calls/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AeroduxGetPartFieldDouble);

}  // namespace
