// The process-wide pipe series: the global pipe serie (the items of the global
// pipe-series file, cached by the file's path), the pipe series store (the user's named
// series, read once), their writers, the current pipe-series name with one saved name,
// and the update of the store's materials from the global serie.
//
// The project settings hold the two files' paths: the functions taking the settings
// read them there (a null settings object names no file: nothing is read or written),
// the others take the path itself. Every pointer answered refers into a process-wide object (never null,
// never owned by the caller); one into the store's list stays valid until that list
// changes. Main thread only, no locks.
#pragma once

#include <string>

#include "settings/MvPipeSerie.h"
#include "settings/MvPipeSeries.h"

class MvProjectSettings;

// The store, read first from the user's file when its Name is empty; on success its Name
// becomes "Settings". A failed read keeps what was read.
MvPipeSeries* GetPipeSeries(const std::string& userPipeSeriesPath);
// The first series of the store named name, ignoring ASCII letter case; null for a null
// or empty name (then no file is read) or when there is none.
MvPipeSerie* GetPipeSerie(const char* name, const std::string& userPipeSeriesPath);
// The global pipe serie, read again first when its Name is empty or differs exactly from
// pipeSeriesPath. A failed read leaves it as it was.
MvPipeSerie* GlobalPipeSerie(const std::string& pipeSeriesPath);
// Writes the global pipe serie to pipeSeriesPath, which becomes its Name. False, with
// nothing written or changed, for a path the writers refuse (IsPipeSeriesTarget), and
// false when the file cannot be written.
bool UpdateGlobalPipeSerie(const std::string& pipeSeriesPath);
// Writes the store, whose Name becomes "Settings", to userPipeSeriesPath. Refused paths
// and failed writes as above.
bool UpdatePipeSeries(const std::string& userPipeSeriesPath);

// The same, with the paths the settings hold (userPipeSeriesPath, pipeSeriesPath).
MvPipeSeries* GetPipeSeries(MvProjectSettings* settings);
MvPipeSerie* GetPipeSerie(const char* name, MvProjectSettings* settings);
MvPipeSerie* GlobalPipeSerie(MvProjectSettings* settings);
bool UpdateGlobalPipeSerie(MvProjectSettings* settings);
bool UpdatePipeSeries(MvProjectSettings* settings);
// Every store item of a series that global holds gets the material of global's first
// item of that series; the store is not loaded first and nothing is written. The
// settings are not consulted. Always true.
bool UpdateLocalPipeserieFromGlobal(MvProjectSettings* settings, MvPipeSerie* global);

// The current pipe-series name; empty except between SetPipeSerieName and
// RestorePipeSerieName, which come in pairs that do not nest.
std::string GetPipeSerieName();
// Saves the current name, then makes name current.
void SetPipeSerieName(const std::string& name);
// Makes the saved name current and empties the saved one.
void RestorePipeSerieName();
// Empties both names.
void ResetPipeSerieName();

// The number with six decimals, trailing zeros and then a trailing '.' removed
// (12.5 gives "12.5", 100.0 gives "100").
void FormatPipeItemValue(double value, std::string& text);
