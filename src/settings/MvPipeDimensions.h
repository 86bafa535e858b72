// The pipe-item scans behind the default geometry of circular pipe fittings: the bend
// radius that fits a diameter, and the item of a discipline group (and series) at a
// nominal dimension. Numbers are read from the item texts with PipeItemNumber.
#pragma once

#include <string>

#include "settings/MvPipeSerie.h"

// The bend radius of the item whose nominal dimension equals diameter, else of the first
// item with the smallest larger nominal, else of the last item; 0 for a series without
// items.
double DefaultBendRadiusIn(const MvPipeSerie& serie, double diameter);

// The first item whose Discipline equals group, whose SeriesName equals seriesName
// (any series when seriesName is empty) and whose nominal dimension equals nominal
// exactly; all comparisons are exact. Null when none does; the pointer refers into serie.
const MvPipeItem* MatchingPipeItem(const MvPipeSerie& serie, const std::string& group,
                                   const std::string& seriesName, double nominal);
