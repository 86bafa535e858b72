// The steps of work on a whole drawing of N products (the generated runs of
// GeneratedDrawing.h, seeded, at N = 100, 1,000 and 10,000): making it in memory, OPEN of
// it saved, REGEN in plan (bodies and plan outlines) and in 3D, a second REGEN of the
// unchanged drawing, the look-up of every entity's kept body after a REGEN (the records
// written for it counted), SAVE after a REGEN and without one (every entity drawn for its
// proxy graphics), DXFOUT after a REGEN, and PLOT (regenerated for plotting, then written
// as a picture) after a REGEN and without one. Each step but the first starts from the drawing
// opened afresh, as the user's session would; only the step itself is timed, once per
// size, in wall-clock time; the first regeneration in plan and the save without one also on
// a drawing in which no two fittings are alike. Counters: the time per product, the bodies
// the step built, and of these the ones another build's body served.
// The bodies are built ahead of the drawings on the machine's cores, as the module builds
// them; WHOLE_DRAWING_THREADS=n takes n threads (1: every drawing builds its own body).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/GeneratedDrawing.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiDrawingPreparer.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcGiSvgPlot.h"
#include "catalogue/MvProportions.h"
#include "host/MvAcBodyCache.h"
#include "host/MvAcEntity.h"
#include "host/MvAcParallelBodies.h"
#include "settings/MvAcMain.h"
#include "object/MvObjectClass.h"
#include "outline/MvPreview2D.h"
#include "product/MvProduct.h"
#include "settings/MvProjectSettings.h"
#include "support/ModuleClasses.h"

namespace {

constexpr std::uint32_t kSeed = 84;
// The resolution of the drawing, within the range proxy graphics are stored at, so that
// a save after a regeneration finds the bodies it needs.
constexpr int kResolution = 8;

void Prepare() {
  static const bool prepared = [] {
    aerodux::test::RegisterModuleClasses();
    MvProduct::pProportions = &MvProportions::Instance();
    SetupPreview2D(true);
    const char* threads = std::getenv("WHOLE_DRAWING_THREADS");
    static MvAcParallelBodies bodies(threads != nullptr ? static_cast<unsigned>(std::atoi(threads)) : 0);
    acgiSetDrawingPreparer(&bodies);
    return true;
  }();
  (void)prepared;
  MvAcMain::ProjSettings().entityResolution = kResolution;
  MvAcEntity::SetResolution(kResolution);
}

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("aerodux-bench-whole-" + std::to_string(::getpid()));
}

// The fittings of the generated drawing: in the generator's catalogue sizes (many alike),
// or each of a size of its own (none alike, so no build serves another product).
enum class Fittings { kCatalogue, kDistinct };

// The drawing of count products saved once per size and kind of fittings, for the steps
// that open it.
std::wstring SavedDrawing(int count, Fittings fittings = Fittings::kCatalogue) {
  const std::string kind = fittings == Fittings::kDistinct ? "distinct-" : "";
  const std::filesystem::path path = BenchFolder() / ("generated-" + kind + std::to_string(count) + ".drw");
  if (std::filesystem::exists(path)) return path.wstring();
  std::filesystem::create_directories(path.parent_path());
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  bench::AppendGeneratedRuns(db, count, kSeed, fittings == Fittings::kDistinct);
  const Acad::ErrorStatus saved = db.saveAs(path.wstring().c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (saved != Acad::eOk) return std::wstring();
  return path.wstring();
}

// A drawing opened from the saved file as the working database, until destroyed.
class OpenDrawing {
 public:
  explicit OpenDrawing(int count, Fittings fittings) : db(false) {
    const std::wstring path = SavedDrawing(count, fittings);
    ok = !path.empty() && db.readDwgFile(path.c_str()) == Acad::eOk;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.disableUndoRecording(true);
  }
  ~OpenDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  OpenDrawing(const OpenDrawing&) = delete;
  OpenDrawing& operator=(const OpenDrawing&) = delete;

  bool Regenerate(const AcGeVector3d& view) {
    AcGiGeometryRecorder recorder;
    return Regenerate(view, recorder, false);
  }

  // PLOT file in the view: the drawing regenerated for plotting, written as its picture.
  bool Plot(const AcGeVector3d& view, const std::string& file) {
    AcGiGeometryRecorder recorder;
    return Regenerate(view, recorder, true) && AcGiSvgPlot::Write(file, recorder, AcGiRecordingViewport(view));
  }

  AcDbDatabase db;
  bool ok = false;

 private:
  bool Regenerate(const AcGeVector3d& view, AcGiGeometryRecorder& recorder, bool plot) {
    const AcGiRegenerationResult result =
        AcGiRegeneration::regenerate(&db, AcGiRecordingViewport(view), recorder, kAcGiStandardDisplay, plot);
    return !result.aborted && result.failed == 0;
  }
};

const AcGeVector3d kPlan = AcGeVector3d::kZAxis;
const AcGeVector3d kThreeD(1, 1, 1);

// The time per product, the bodies built in the timed steps, and of these the ones that
// another build's body served (an outline's from its entity's, products alike).
void SetCounters(benchmark::State& state, std::int64_t built, std::int64_t served = 0) {
  state.counters["per product"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bodies built"] = static_cast<double>(built);
  state.counters["bodies served"] = static_cast<double>(served);
}

void BM_Create(benchmark::State& state) {
  Prepare();
  const std::int64_t missed = MvAcBodyCache::Missed();
  for (auto _ : state) {
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    bench::AppendGeneratedRuns(*db, static_cast<int>(state.range(0)), kSeed);
    state.PauseTiming();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  SetCounters(state, MvAcBodyCache::Missed() - missed);
}

void BM_Open(benchmark::State& state) {
  Prepare();
  const std::wstring path = SavedDrawing(static_cast<int>(state.range(0)));
  const std::int64_t missed = MvAcBodyCache::Missed();
  for (auto _ : state) {
    auto db = std::make_unique<AcDbDatabase>(false);
    if (db->readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("open failed");
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  SetCounters(state, MvAcBodyCache::Missed() - missed);
}

// A step timed on the drawing opened afresh, after the untimed preparation.
template <class Step>
void OnOpenDrawing(benchmark::State& state, bool regenerateFirst, const Step& step,
                   Fittings fittings = Fittings::kCatalogue) {
  Prepare();
  std::int64_t built = 0, served = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      OpenDrawing drawing(static_cast<int>(state.range(0)), fittings);
      if (!drawing.ok) state.SkipWithError("the generated drawing cannot be opened");
      if (regenerateFirst && !drawing.Regenerate(kPlan)) state.SkipWithError("the first regeneration failed");
      const std::int64_t missed = MvAcBodyCache::Missed();
      const std::int64_t servedBefore = MvAcParallelBodies::Served();
      state.ResumeTiming();
      if (!step(drawing)) state.SkipWithError("the step failed");
      state.PauseTiming();
      built += MvAcBodyCache::Missed() - missed;
      served += MvAcParallelBodies::Served() - servedBefore;
    }
    state.ResumeTiming();
  }
  SetCounters(state, built, served);
}

void BM_RegenPlan(benchmark::State& state) {
  OnOpenDrawing(state, false, [](OpenDrawing& drawing) { return drawing.Regenerate(kPlan); });
}

void BM_Regen3d(benchmark::State& state) {
  OnOpenDrawing(state, false, [](OpenDrawing& drawing) { return drawing.Regenerate(kThreeD); });
}

void BM_RegenAgain(benchmark::State& state) {
  OnOpenDrawing(state, true, [](OpenDrawing& drawing) { return drawing.Regenerate(kPlan); });
}

std::wstring OutputPath(const char* name) { return (BenchFolder() / name).wstring(); }

void BM_SaveAfterRegen(benchmark::State& state) {
  OnOpenDrawing(state, true, [](OpenDrawing& drawing) {
    return drawing.db.saveAs(OutputPath("saved.drw").c_str()) == Acad::eOk;
  });
}

void BM_SaveCold(benchmark::State& state) {
  OnOpenDrawing(state, false, [](OpenDrawing& drawing) {
    return drawing.db.saveAs(OutputPath("saved.drw").c_str()) == Acad::eOk;
  });
}

// The same two first builds of a drawing in which no two fittings are alike.
void BM_RegenPlanDistinct(benchmark::State& state) {
  OnOpenDrawing(state, false, [](OpenDrawing& drawing) { return drawing.Regenerate(kPlan); }, Fittings::kDistinct);
}

void BM_SaveColdDistinct(benchmark::State& state) {
  OnOpenDrawing(
      state, false,
      [](OpenDrawing& drawing) { return drawing.db.saveAs(OutputPath("saved.drw").c_str()) == Acad::eOk; },
      Fittings::kDistinct);
}

void BM_DxfOutAfterRegen(benchmark::State& state) {
  OnOpenDrawing(state, true, [](OpenDrawing& drawing) {
    return drawing.db.dxfOut(OutputPath("saved.dxf").c_str()) == Acad::eOk;
  });
}

// The look-up of every entity's kept body after a REGEN in plan, as the next
// regeneration makes it before it builds anything: each entity opened for read and
// asked for the build its drawing would make (found kept, none made). Counter: the
// product records written to key the look-ups.
void BM_BodyLookUp(benchmark::State& state) {
  std::int64_t records = 0;
  OnOpenDrawing(state, true, [&records](OpenDrawing& drawing) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (drawing.db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return false;
    const bool opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk;
    blocks->close();
    if (!opened) return false;
    const std::int64_t written = MvAcBodyCache::RecordsWritten();
    bool kept = true;
    for (const AcDbObjectId& id : model->entityIds()) {
      MvAcEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      MvAcBodyBuildJob job;
      kept = !entity->PlanBodyBuild(kAcGiStandardDisplay, job) && kept;
      entity->close();
    }
    model->close();
    records += MvAcBodyCache::RecordsWritten() - written;
    return kept;
  });
  state.counters["records written"] = static_cast<double>(records);
}

std::string PlotPath() { return (BenchFolder() / "plotted.svg").string(); }

void BM_PlotAfterRegen(benchmark::State& state) {
  OnOpenDrawing(state, true, [](OpenDrawing& drawing) { return drawing.Plot(kPlan, PlotPath()); });
}

void BM_PlotCold(benchmark::State& state) {
  OnOpenDrawing(state, false, [](OpenDrawing& drawing) { return drawing.Plot(kPlan, PlotPath()); });
}

#define WHOLE_DRAWING_SIZES(bm) \
  BENCHMARK(bm)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond)

WHOLE_DRAWING_SIZES(BM_Create);
WHOLE_DRAWING_SIZES(BM_Open);
WHOLE_DRAWING_SIZES(BM_RegenPlan);
WHOLE_DRAWING_SIZES(BM_Regen3d);
WHOLE_DRAWING_SIZES(BM_RegenAgain);
WHOLE_DRAWING_SIZES(BM_BodyLookUp);
WHOLE_DRAWING_SIZES(BM_SaveAfterRegen);
WHOLE_DRAWING_SIZES(BM_SaveCold);
WHOLE_DRAWING_SIZES(BM_DxfOutAfterRegen);
WHOLE_DRAWING_SIZES(BM_PlotAfterRegen);
WHOLE_DRAWING_SIZES(BM_PlotCold);
WHOLE_DRAWING_SIZES(BM_RegenPlanDistinct);
WHOLE_DRAWING_SIZES(BM_SaveColdDistinct);

// The saved drawings go with the process.
struct Cleanup {
  ~Cleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(BenchFolder(), ignored);
  }
} cleanup;

}  // namespace
