/*
 * Keeps two process-wide objects, the global serie cached by its path and the store of user series
 * loaded on demand. Reads go through Parse and writes through Store, both inside Guarded, so a DOM
 * fault becomes a false result. Callers that hold the project settings reach the same path-based
 * code with a path taken from them. The writers ask IsPipeSeriesTarget before they change any
 * state. The material update and the name functions work in memory only.
 */
#include "settings/MvPipeSerieLookup.h"

#include <algorithm>
#include <map>

#include "settings/MvGlobalPipeSerieState.h"
#include "settings/MvPipeSeriesTarget.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvPipes.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"
#include "msxml/comerror.h"

namespace {

MvPipeSerie& TheGlobalPipeSerie() { return GlobalPipeSerieState().cache; }

MvPipeSeries& Store() { return GlobalPipeSeriesStore(); }

bool SameIgnoringCase(const std::string& a, const char* b) { return _stricmp(a.c_str(), b) == 0; }

// Answers a pointer into the store's vector, so adding or removing series can leave it dangling.
MvPipeSerie* SerieNamed(MvPipeSeries& store, const char* name) {
  for (MvPipeSerie& serie : store.Data) {
    if (SameIgnoringCase(serie.Name, name)) return &serie;
  }
  return nullptr;
}

// Store or Parse report what the DOM raises as a _com_error; to the pipe-series callers
// any such fault is a failed read or write.
template <class Action>
bool Guarded(Action action) {
  // Only _com_error is turned into false; an exception of another type still reaches the caller.
  try {
    return action();
  } catch (const _com_error&) {
    return false;
  }
}

bool WriteTo(MvXMLstorable& object, const std::string& path) {
  return Guarded([&] { return object.Store(path.c_str(), nullptr); });
}

}  // namespace

MvPipeSeries* GetPipeSeries(const std::string& userPipeSeriesPath) {
  MvPipeSeries& store = Store();
  // Name doubles as the loaded mark. While it stays empty, the next call parses the file again.
  if (store.Name.empty() &&
      Guarded([&] { return store.Parse(userPipeSeriesPath.c_str(), nullptr); })) {
    store.Name = "Settings";
  }
  return &store;
}

MvPipeSerie* GetPipeSerie(const char* name, const std::string& userPipeSeriesPath) {
  if (name == nullptr || *name == '\0') return nullptr;
  return SerieNamed(*GetPipeSeries(userPipeSeriesPath), name);
}

MvPipeSerie* GlobalPipeSerie(const std::string& pipeSeriesPath) {
  MvPipeSerie& global = TheGlobalPipeSerie();
  // The comparison is exact, so the same path in another letter case counts as a different file
  // and is read again.
  if (!global.Name.empty() && global.Name == pipeSeriesPath) return &global;
  // Parsing goes into a local list, and Data and Name are replaced together only on success. The
  // cache therefore never pairs a new path with old items, and a path that failed is tried again
  // on the next call.
  MvPipes pipes;
  if (Guarded([&] { return pipes.Parse(pipeSeriesPath.c_str(), nullptr); })) {
    global.Data = std::move(pipes.Data);
    global.Name = pipeSeriesPath;
  }
  return &global;
}

bool UpdateGlobalPipeSerie(const std::string& pipeSeriesPath) {
  if (!IsPipeSeriesTarget(pipeSeriesPath)) return false;
  MvPipeSerie& global = TheGlobalPipeSerie();
  // Name is one of the filed elements, so it has to be set before the write for the file to carry
  // the new path.
  global.Name = pipeSeriesPath;
  return WriteTo(global, pipeSeriesPath);
}

bool UpdatePipeSeries(const std::string& userPipeSeriesPath) {
  if (!IsPipeSeriesTarget(userPipeSeriesPath)) return false;
  MvPipeSeries& store = Store();
  store.Name = "Settings";
  return WriteTo(store, userPipeSeriesPath);
}

MvPipeSeries* GetPipeSeries(MvProjectSettings* settings) {
  return settings ? GetPipeSeries(settings->userPipeSeriesPath) : &Store();
}

MvPipeSerie* GetPipeSerie(const char* name, MvProjectSettings* settings) {
  if (name == nullptr || *name == '\0') return nullptr;
  return SerieNamed(*GetPipeSeries(settings), name);
}

MvPipeSerie* GlobalPipeSerie(MvProjectSettings* settings) {
  return settings ? GlobalPipeSerie(settings->pipeSeriesPath) : &TheGlobalPipeSerie();
}

bool UpdateGlobalPipeSerie(MvProjectSettings* settings) {
  return settings && UpdateGlobalPipeSerie(settings->pipeSeriesPath);
}

bool UpdatePipeSeries(MvProjectSettings* settings) {
  return settings && UpdatePipeSeries(settings->userPipeSeriesPath);
}

bool UpdateLocalPipeserieFromGlobal(MvProjectSettings*, MvPipeSerie* global) {
  if (global == nullptr) return true;
  std::map<std::string, std::string> materials;
  // emplace keeps the entry already there: with items S1/Steel and then S1/Copper, series S1 maps
  // to Steel.
  for (const MvPipeItem& item : global->Data) materials.emplace(item.SeriesName, item.Material);
  for (MvPipeSerie& serie : Store().Data) {
    for (MvPipeItem& item : serie.Data) {
      const auto found = materials.find(item.SeriesName);
      if (found != materials.end()) item.Material = found->second;
    }
  }
  return true;
}

std::string GetPipeSerieName() { return GlobalPipeSerieState().currentName; }

void SetPipeSerieName(const std::string& name) {
  MvGlobalPipeSerieState& state = GlobalPipeSerieState();
  // There is room for one saved name. Starting from empty names, setting "A" saves the empty name,
  // and restoring brings it back.
  state.savedName = state.currentName;
  state.currentName = name;
}

void RestorePipeSerieName() {
  MvGlobalPipeSerieState& state = GlobalPipeSerieState();
  state.currentName = std::move(state.savedName);
  // A moved-from string has an unspecified value, so it is emptied explicitly.
  state.savedName.clear();
}

void ResetPipeSerieName() {
  MvGlobalPipeSerieState& state = GlobalPipeSerieState();
  state.currentName.clear();
  state.savedName.clear();
}

void FormatPipeItemValue(double value, std::string& text) {
  // The module's one fixed-decimal formatting, which has no buffer to overflow.
  std::string formatted = FormatNumber(value, 6);
  // Zeros are stripped only behind a decimal point, as "100" would otherwise shrink to "1".
  // "12.500000" becomes "12.5", while "100.000000" first becomes "100." and then loses the point.
  if (formatted.find('.') != std::string::npos) {
    const std::string::size_type last = formatted.find_last_not_of('0');
    formatted.erase(last + 1);
    if (formatted.back() == '.') formatted.pop_back();
  }
  text = std::move(formatted);
}
