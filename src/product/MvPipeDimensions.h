// The default geometry of circular pipe fittings from the project's pipe series: the bend
// radius of a system's series at a diameter, and the outer and inner diameter, wall
// thickness and reduction angle of a product's pipe item at a nominal dimension; with the
// pipe-item scans behind them. Numbers are read from the item texts with PipeItemNumber.
//
// The project is that of the current workspace. Between SetPipeSerieName and
// RestorePipeSerieName the item lookups take the global pipe serie, filtered by the
// current series name, instead of the system's own series. Main thread only.
#pragma once

#include <string>

#include "settings/MvPipeSerie.h"

class MvProduct;

// True when the product's sizes can come from a pipe item: it has a discipline, and not
// a ventilation one. Every lookup below finds nothing for any other product.
bool TakesPipeItems(MvProduct* product);
// The bend radius of the item of the named system's pipe series (an empty name: the
// current system) that fits the diameter, as DefaultBendRadiusIn picks it; 0 without
// such a system or series.
double GetDefaultBendRadius(const char* systemName, double diameter);
// The product's pipe item at the nominal dimension (MatchingPipeItem with the group of
// the product's discipline): true with its four values; false with all four 0 when the
// product is null, has no discipline or a ventilation one, its system or series is
// missing, or no item matches.
bool GetPipeItemDimensions(double& outerDiameter, double& innerDiameter, double& wallThickness,
                           double& reductionAngle, MvProduct* product, double nominal);
// The outer diameter of the product's pipe item at the nominal dimension minus that
// dimension; 0 when there is no such item (as above).
double GetPipeOuterDiameterExcess(MvProduct* product, double nominal);

// The bend radius of the item whose nominal dimension equals diameter, else of the first
// item with the smallest larger nominal, else of the last item; 0 for a series without
// items.
double DefaultBendRadiusIn(const MvPipeSerie& serie, double diameter);

// The first item whose Discipline equals group, whose SeriesName equals seriesName
// (any series when seriesName is empty) and whose nominal dimension equals nominal
// exactly; all comparisons are exact. Null when none does; the pointer refers into serie.
const MvPipeItem* MatchingPipeItem(const MvPipeSerie& serie, const std::string& group,
                                   const std::string& seriesName, double nominal);
