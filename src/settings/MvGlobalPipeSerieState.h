// The state behind the global pipe series of the lookups in settings/MvPipeSerieLookup.h:
// made at load with the module's other long-lived objects and used by those lookups only.
#pragma once

#include <string>

#include "settings/MvPipeSerie.h"

class MvPipeSeries;

struct MvGlobalPipeSerieState {
  // The global pipe serie: its Name is the path its items were read from.
  MvPipeSerie cache;
  // The current global pipe series name, and the one that setting it saved.
  std::string currentName;
  std::string savedName;
};

MvGlobalPipeSerieState& GlobalPipeSerieState();

// The pipe series that the generic product definitions loaded (those of the tube
// settings), which the lookups search; defined with the load-time objects, which own it.
MvPipeSeries& GlobalPipeSeriesStore();
