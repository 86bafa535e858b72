// The insulation a new pipe product gets from the project's pipe-series insulation
// table: by the system's insulation series and the product's nominal diameter.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "joint/MvInsulation.h"
#include "joint/_PipeSerieInsulationInfo.h"

class MvContextSystem;
class MvProduct;

// The project's table, by entry name (PipeSerieInsulationKey).
using PipeSerieInsulationTable = std::map<std::string, _PipeSerieInsulationInfo>;

// The entry name of a pipe series: discipline group, " - ", pipe series name.
std::string PipeSerieInsulationKey(const std::string& group, const std::string& pipeSerie);

// A new insulation for the product to own, holding a copy of the first segment of the
// insulation that series id of the entry key prescribes at the product's diameter
// (diameter truncated, or diameter1 when that gives 0), not partial and never hard.
// Null, when id is 0, the entry, the diameter's place among the nominal diameters or
// the series is missing, or that insulation has no segments.
std::unique_ptr<MvInsulation> MakePipeSerieInsulation(const PipeSerieInsulationTable& table,
                                      const std::string& key, std::int32_t id, double diameter,
                                      double diameter1);

// Gives a new pipe product the insulation its system prescribes: the entry of the
// system's discipline group and pipe series, the system's insulation series, the
// product's "diameter" (or "diameter1"). The product's insulation is replaced by the one
// MakePipeSerieInsulation makes; when it makes none, or the product, the system or the
// system's discipline is missing, the product stays as it was.
void ApplyPipeSerieInsulation(MvProduct* product, MvContextSystem* system,
                              const PipeSerieInsulationTable& table);
