// The single edits a designer makes in a large drawing, each as cadhost runs it (its own
// undo group, the editor reactors told around it, the answers to its prompts as lines),
// with the module loaded in-process: a point pick after OPEN and after a REGEN; MOVE,
// COPY and ERASE of one picked entity, and the UNDO of each; two picks and a join of the
// two ends facing each other across a gap (AduxDevJoinEnds). The drawing is the generated
// one of circular straights in collinear pairs (GeneratedDrawing.h), at N = 1,000 and
// 10,000; each step starts from the drawing opened afresh and zoomed onto the pair it
// works on (2,000 units high), as the user's session would, and only the step itself is
// timed, wall clock.
//
// Counters: "slope", at the larger size, the log-log slope of the step's time between the
// two sizes (0: the step costs what it touches; 1: it grows with the drawing); "peak /
// open", the process's peak resident memory during the step over what it held after the
// OPEN (and REGEN, where one was made).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "arx/AcApDocManager.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdInputSource.h"
#include "arx/AcEdSelection.h"
#include "arx/AcEditor.h"
#include "arx/AcGiRegeneration.h"
#include "arx/AcRx.h"
#include "arx/AcRxDynamicLinker.h"
#include "support/GeneratedDrawing.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

namespace {

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("aerodux-bench-edits-" + std::to_string(::getpid()));
}

// The module loaded once for the program, over the sample installation, its registry in
// the bench's folder.
void LoadModule() {
  static const bool loaded = [] {
    std::filesystem::create_directories(BenchFolder() / "home");
    setenv("CADHOST_INSTALL", AERODUX_DATA_DIR, 1);
    setenv("CADHOST_HOME", (BenchFolder() / "home").c_str(), 1);
    static int appId = 0;
    return acrxEntryPoint(AcRx::kInitAppMsg, &appId) == AcRx::kRetOK;
  }();
  (void)loaded;
}

// The drawing of count straights, saved once per size.
std::wstring SavedDrawing(int count) {
  const std::filesystem::path path = BenchFolder() / ("straight-pairs-" + std::to_string(count) + ".drw");
  if (std::filesystem::exists(path)) return path.wstring();
  std::filesystem::create_directories(path.parent_path());
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  bench::AppendStraightPairs(db, count);
  const Acad::ErrorStatus saved = db.saveAs(path.wstring().c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved == Acad::eOk ? path.wstring() : std::wstring();
}

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      double value = 0;
      status >> value;
      return value;
    }
  }
  return 0;
}

// Makes the peak resident memory start again from what the process holds now.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

AcEditor* Editor() { return acedEditor; }

// One command as cadhost runs it: its undo group, the editor reactors told, its answers
// read from the lines (separated by ';').
bool RunCommand(const std::wstring& name, const std::string& answers, const std::function<bool()>& body) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  db->undoLog().beginGroup(name);
  if (name == L"UNDO") db->undoLog().endGroup();
  AcEdInputSource input = AcEdInputSource::FromInline(answers);
  acedSetInputSource(&input);
  if (Editor() != nullptr) Editor()->notify([&](AcEditorReactor& r) { r.commandWillStart(name.c_str()); });
  const bool done = body();
  if (Editor() != nullptr) {
    Editor()->notify([&](AcEditorReactor& r) { done ? r.commandEnded(name.c_str()) : r.commandFailed(name.c_str()); });
  }
  acedSetInputSource(nullptr);
  db->undoLog().endGroup();
  return done;
}

bool Transform(const AcDbObjectId& id, const AcGeVector3d& move) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
  const bool moved = entity->transformBy(AcGeMatrix3d::translation(move)) == Acad::eOk;
  entity->close();
  return moved;
}

// The host's ERASE, MOVE and COPY of what the selection takes, by a fixed displacement.
bool Erase() {
  const AcDbObjectIdArray ids = aced_detail::SelectedIds();
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
    entity->erase();
    entity->close();
  }
  return ids.length() == 1;
}

const AcGeVector3d kDisplacement(0, 500, 0);

bool Move() {
  const AcDbObjectIdArray ids = aced_detail::SelectedIds();
  return ids.length() == 1 && Transform(ids[0], kDisplacement);
}

bool Copy() {
  const AcDbObjectIdArray ids = aced_detail::SelectedIds();
  if (ids.length() != 1) return false;
  AcDbEntity* first = nullptr;
  if (acdbOpenObject(first, ids[0], AcDb::kForRead) != Acad::eOk) return false;
  const AcDbObjectId owner = first->blockId();
  first->close();
  AcDbIdMapping map;
  if (acdbHostApplicationServices()->workingDatabase()->deepCloneObjects(ids, owner, map) != Acad::eOk) return false;
  for (size_t i = 0; i < map.size(); ++i) {
    if (map.at(i).isPrimary() && map.at(i).isCloned() && !Transform(map.at(i).value(), kDisplacement)) return false;
  }
  return true;
}

bool Undo() { return acdbHostApplicationServices()->workingDatabase()->undoLog().undoLastGroup(); }

bool Pick() {
  ads_name entity;
  ads_point point;
  return acedEntSel(L"\nSelect object: ", entity, point) == RTNORM;
}

bool JoinEnds() {
  const AcEdCommand* command = acedRegCmds->lookupCmd(L"AduxDevJoinEnds");
  if (command == nullptr || command->function == nullptr) return false;
  command->function();
  return true;
}

// The pair the steps work on: one in the middle of the drawing.
int Target(int count) { return (count / 2) & ~1; }

std::string PointText(const AcGePoint3d& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A point on the plan outline of the target pair's first straight, half-way along it.
std::string OnFirstStraight(int count) {
  return PointText(bench::StraightPairInlet(Target(count)) +
                   AcGeVector3d(bench::kPairLength / 2, bench::kPairDiameter / 2, 0));
}

// The picks of the two ends that face each other across the pair's gap.
std::string FacingEnds(int count) {
  const AcGePoint3d first = bench::StraightPairInlet(Target(count));
  const AcGePoint3d second = bench::StraightPairInlet(Target(count) + 1);
  return PointText(first + AcGeVector3d(bench::kPairLength - 20, bench::kPairDiameter / 2, 0)) + ";" +
         PointText(second + AcGeVector3d(20, bench::kPairDiameter / 2, 0));
}

// The drawing opened as cadhost's OPEN does (a document of its own, made current, the
// editor reactors told), then zoomed onto the target pair; closed when destroyed.
class OpenDrawing {
 public:
  explicit OpenDrawing(int count) {
    const std::wstring path = SavedDrawing(count);
    auto db = std::make_unique<AcDbDatabase>(false);
    ok = !path.empty() && db->readDwgFile(path.c_str()) == Acad::eOk;
    if (!ok) return;
    acDocManager->activateDocument(acDocManager->appendDocument(std::move(db), path));
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (Editor() != nullptr) Editor()->notify([&](AcEditorReactor& r) { r.endDwgOpen(path.c_str(), working); });
    AcDbCurrentView& view = working->currentView();
    const AcGePoint3d centre = bench::StraightPairInlet(Target(count)) + AcGeVector3d(1400, 0, 0);
    const AcGePoint3d onScreen = view.worldToDisplay() * centre;
    view.setCenter(AcGePoint2d(onScreen.x, onScreen.y));
    view.setViewSize(2000);
  }
  ~OpenDrawing() {
    if (ok) acDocManager->closeDocument(acDocManager->curDocument());
  }
  OpenDrawing(const OpenDrawing&) = delete;
  OpenDrawing& operator=(const OpenDrawing&) = delete;

  bool Regenerate() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return RunCommand(L"REGEN", "", [&] {
      return AcGiRegeneration::regenerate(db, db->currentView().viewport(), recorder).failed == 0;
    });
  }

  bool ok = false;
  // What the REGEN drew, kept as cadhost keeps its display until the next regeneration.
  // Thrown away at once, the tens of thousands of small blocks it frees would be sorted
  // by the allocator at the next step's first allocations, timed as that step's.
  AcGiGeometryRecorder recorder;
};

// The seconds of the step at the smaller size, by step, for the slope at the larger one.
std::map<std::string, double>& SmallerSizeSeconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

constexpr int kSmaller = 1000;
constexpr int kLarger = 10000;

// Keeps the step's seconds at the smaller size; at the larger one, sets the slope.
void SetSlope(benchmark::State& state, const std::string& name, int count, double seconds) {
  if (count == kSmaller) SmallerSizeSeconds()[name] = seconds;
  const auto smaller = SmallerSizeSeconds().find(name);
  if (count == kLarger && smaller != SmallerSizeSeconds().end() && smaller->second > 0 && seconds > 0) {
    state.counters["slope"] = std::log(seconds / smaller->second) / std::log(double(kLarger) / kSmaller);
  }
}

struct Step {
  bool regenerateFirst = false;
  std::function<bool(int count)> before;  // untimed, after the OPEN (and REGEN)
  std::function<bool(int count)> timed;
  // Untimed, after the step: the model-space entities the drawing must then hold, or -1.
  std::function<int(int count)> entitiesAfter;
};

int ModelEntities() {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (acdbHostApplicationServices()->workingDatabase()->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return -1;
  const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (es != Acad::eOk) return -1;
  int count = 0;
  for (const AcDbObjectId& id : model->entityIds()) count += id.isErased() ? 0 : 1;
  model->close();
  return count;
}



// name: the step's, for its slope.
void Measure(benchmark::State& state, const std::string& name, const Step& step) {
  LoadModule();
  const int count = static_cast<int>(state.range(0));
  double seconds = 0, peakRatio = 0;
  for (auto _ : state) {
    OpenDrawing drawing(count);
    if (!drawing.ok) state.SkipWithError("the generated drawing cannot be opened");
    if (step.regenerateFirst && !drawing.Regenerate()) state.SkipWithError("the regeneration failed");
    if (step.before && !step.before(count)) state.SkipWithError("the step's preparation failed");
    const double held = StatusKilobytes("VmRSS");
    ResetPeakMemory();
    const auto start = std::chrono::steady_clock::now();
    const bool done = step.timed(count);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    if (!done) state.SkipWithError("the step failed");
    if (step.entitiesAfter && ModelEntities() != step.entitiesAfter(count)) {
      state.SkipWithError("the step left another number of entities");
    }
    seconds += elapsed;
    if (held > 0) peakRatio = std::max(peakRatio, StatusKilobytes("VmHWM") / held);
  }
  seconds /= static_cast<double>(state.iterations());
  state.counters["peak / open"] = peakRatio;
  SetSlope(state, name, count, seconds);
}

bool PickStep(int count) {
  return RunCommand(L"PICK", OnFirstStraight(count), Pick);
}
bool EraseStep(int count) { return RunCommand(L"ERASE", OnFirstStraight(count) + ";;", Erase); }
bool MoveStep(int count) { return RunCommand(L"MOVE", OnFirstStraight(count) + ";;", Move); }
bool CopyStep(int count) { return RunCommand(L"COPY", OnFirstStraight(count) + ";;", Copy); }
bool UndoStep(int) { return RunCommand(L"UNDO", "", Undo); }
bool JoinStep(int count) { return RunCommand(L"ADUXDEVJOINENDS", FacingEnds(count), JoinEnds); }

int Same(int count) { return count; }
int OneLess(int count) { return count - 1; }
int OneMore(int count) { return count + 1; }

// OPEN itself, which makes the index of extents the picks ask.
void BM_Open(benchmark::State& state) {
  LoadModule();
  const int count = static_cast<int>(state.range(0));
  SavedDrawing(count);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    OpenDrawing drawing(count);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    if (!drawing.ok) state.SkipWithError("the generated drawing cannot be opened");
    seconds += elapsed;
  }
  seconds /= static_cast<double>(state.iterations());
  SetSlope(state, "Open", count, seconds);
}

void BM_PickAfterOpen(benchmark::State& state) { Measure(state, "PickAfterOpen", {false, nullptr, PickStep, Same}); }
void BM_PickAfterRegen(benchmark::State& state) { Measure(state, "PickAfterRegen", {true, nullptr, PickStep, Same}); }
void BM_Erase(benchmark::State& state) { Measure(state, "Erase", {false, nullptr, EraseStep, OneLess}); }
void BM_EraseUndo(benchmark::State& state) { Measure(state, "EraseUndo", {false, EraseStep, UndoStep, Same}); }
void BM_Move(benchmark::State& state) { Measure(state, "Move", {false, nullptr, MoveStep, Same}); }
void BM_MoveUndo(benchmark::State& state) { Measure(state, "MoveUndo", {false, MoveStep, UndoStep, Same}); }
void BM_Copy(benchmark::State& state) { Measure(state, "Copy", {false, nullptr, CopyStep, OneMore}); }
void BM_CopyUndo(benchmark::State& state) { Measure(state, "CopyUndo", {false, CopyStep, UndoStep, Same}); }
// The two straights and the filler between them become one straight.
void BM_JoinEnds(benchmark::State& state) { Measure(state, "JoinEnds", {false, nullptr, JoinStep, OneLess}); }

#define EDIT_BENCHMARK(bm) \
  BENCHMARK(bm)->Arg(kSmaller)->Arg(kLarger)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond)

EDIT_BENCHMARK(BM_Open);
EDIT_BENCHMARK(BM_PickAfterOpen);
EDIT_BENCHMARK(BM_PickAfterRegen);
EDIT_BENCHMARK(BM_Erase);
EDIT_BENCHMARK(BM_EraseUndo);
EDIT_BENCHMARK(BM_Move);
EDIT_BENCHMARK(BM_MoveUndo);
EDIT_BENCHMARK(BM_Copy);
EDIT_BENCHMARK(BM_CopyUndo);
EDIT_BENCHMARK(BM_JoinEnds);

}  // namespace
