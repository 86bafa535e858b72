/*
 * Looks up the insulation that a system prescribes for a pipe product and hands it over.
 * ApplyPipeSerieInsulation collects the inputs from system and product, MakePipeSerieInsulation
 * does the lookups and builds a separate object, and only a finished result is moved into the
 * product. The table is read, never changed.
 */
#include "product/MvPipeSerieInsulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "product/MvProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"

namespace {

// The diameter truncated towards zero; 0 for what an int cannot hold, which matches no
// nominal diameter anyway.
int Truncated(double value) {
  // The negated test also sends NaN to 0, since an ordered comparison with NaN is false; casting
  // NaN to int would be undefined.
  if (!(std::fabs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::string PipeSerieInsulationKey(const std::string& group, const std::string& pipeSerie) {
  return group + " - " + pipeSerie;
}

std::unique_ptr<MvInsulation> MakePipeSerieInsulation(const PipeSerieInsulationTable& table,
                                      const std::string& key, std::int32_t id, double diameter,
                                      double diameter1) {
  if (id == 0) return nullptr;
  const auto entry = table.find(key);
  if (entry == table.end()) return nullptr;
  int nominal = Truncated(diameter);
  // A diameter of 160.9 gives 160; one of 0.4 gives 0 and lets diameter1 decide.
  if (nominal == 0) nominal = Truncated(diameter1);
  if (nominal == 0) return nullptr;
  const auto& diameters = _InsulationSerie::kNominalDiameters;
  const auto place = std::find(diameters.begin(), diameters.end(), nominal);
  if (place == diameters.end()) return nullptr;
  const auto serie = entry->second.series.find(id);
  if (serie == entry->second.series.end()) return nullptr;
  // The place in the nominal list doubles as the index here, so both must keep the same order.
  const MvInsulation& stored = serie->second.insulations[place - diameters.begin()];
  if (stored.segments.empty()) return nullptr;
  auto insulation = std::make_unique<MvInsulation>();
  MvInsulationSegment first = stored.segments.front();
  const int index = insulation->AddSegment(first, false);
  insulation->segments[index].hard = false;
  return insulation;
}

void ApplyPipeSerieInsulation(MvProduct* product, MvContextSystem* system,
                              const PipeSerieInsulationTable& table) {
  if (product == nullptr || system == nullptr) return;
  const std::int32_t id = system->GetInsulationSerie();
  if (id == 0) return;
  // Owned for this call only; the key holds its own text by the time it is deleted.
  const std::unique_ptr<MvDisciplineBase> discipline(system->Discipline(system->systemType.c_str()));
  if (!discipline) return;
  const std::string key = PipeSerieInsulationKey(discipline->queryGroup(), system->pipeSerie);
  std::unique_ptr<MvInsulation> insulation = MakePipeSerieInsulation(
      table, key, id, product->GetData("diameter"), product->GetData("diameter1"));
  if (insulation) product->insulation = std::move(insulation);
}
