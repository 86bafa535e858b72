/*
 * Looks up pipe sizes and bend radii in the project's pipe series. For a product, the path runs
 * from its discipline group and system to a series and then to the matching item; bend radii start
 * from a system name instead. A missing link on the way ends in zeros.
 */
#include "product/MvPipeDimensions.h"

#include <string_view>

#include "settings/MvAcMain.h"
#include "product/MvProduct.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvProjectSettings.h"

namespace {

constexpr char kVentilationGroup[] = "Ventilation";

// The pipe item a circular pipe fitting takes its sizes from, or null (see the header).
const MvPipeItem* ProductPipeItem(MvProduct* product, double nominal) {
  // This test also guarantees the product and discipline pointers used below.
  if (!TakesPipeItems(product)) return nullptr;
  const std::string group = product->GetDiscipline()->queryGroup();
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  const MvContextSystem* system = settings.GetSystem(product->systemName.c_str());
  if (system == nullptr) return nullptr;
  const std::string seriesName = GetPipeSerieName();
  // A series name in force selects the global series and narrows its items by that name. Otherwise
  // the system's own series is used, and the empty name matches items of any series name.
  const MvPipeSerie* serie = seriesName.empty() ? GetPipeSerie(system->pipeSerie.c_str(), &settings)
                                                : GlobalPipeSerie(&settings);
  if (serie == nullptr) return nullptr;
  return MatchingPipeItem(*serie, group, seriesName, nominal);
}

}  // namespace

bool TakesPipeItems(MvProduct* product) {
  if (product == nullptr) return false;
  const MvDisciplineBase* discipline = product->GetDiscipline();
  return discipline != nullptr && std::string_view(discipline->queryGroup()) != kVentilationGroup;
}

double GetDefaultBendRadius(const char* systemName, double diameter) {
  MvProjectSettings& settings = MvAcMain::ProjSettings();
  const MvContextSystem* system = settings.GetSystem(systemName);
  if (system == nullptr) return 0.0;
  const MvPipeSerie* serie = GetPipeSerie(system->pipeSerie.c_str(), &settings);
  return serie ? DefaultBendRadiusIn(*serie, diameter) : 0.0;
}

// All four outputs are overwritten even on failure; the result tells a missing item from one whose
// sizes are 0.
bool GetPipeItemDimensions(double& outerDiameter, double& innerDiameter, double& wallThickness,
                           double& reductionAngle, MvProduct* product, double nominal) {
  const MvPipeItem* item = ProductPipeItem(product, nominal);
  outerDiameter = item ? PipeItemNumber(item->OuterDiameter) : 0.0;
  innerDiameter = item ? PipeItemNumber(item->InnerDiameter) : 0.0;
  wallThickness = item ? PipeItemNumber(item->WallThickness) : 0.0;
  reductionAngle = item ? PipeItemNumber(item->ReductionAngle) : 0.0;
  return item != nullptr;
}

// A nominal size of 100 with an outer diameter of 110 gives 10. Zero can also mean that no item
// was found.
double GetPipeOuterDiameterExcess(MvProduct* product, double nominal) {
  const MvPipeItem* item = ProductPipeItem(product, nominal);
  return item ? PipeItemNumber(item->OuterDiameter) - nominal : 0.0;
}

// Takes the item of equal nominal size, else the next larger, else the last in the list. With
// sizes 50, 100, 80, a diameter of 60 first picks 100, then 80; a diameter of 120 takes 80 because
// it stands last.
double DefaultBendRadiusIn(const MvPipeSerie& serie, double diameter) {
  // Without items there is no radius to take; the callers read 0 as "no default".
  if (serie.Data.empty()) return 0.0;
  const std::size_t count = serie.Data.size();
  // The count itself, never a valid index, stands for nothing chosen yet.
  std::size_t choice = count;
  double bound = 1e10;
  for (std::size_t i = 0; i < count; ++i) {
    const double nominal = PipeItemNumber(serie.Data[i].NominalDimension);
    if (nominal == diameter) {
      choice = i;
      break;
    }
    if (nominal > diameter && nominal < bound) {
      choice = i;
      bound = nominal;
    }
  }
  if (choice == count) choice = count - 1;
  return PipeItemNumber(serie.Data[choice].BendRadius);
}

// Sizes must be exactly equal, and the first match wins. The pointer leads into the series' own
// data and depends on it staying unchanged.
const MvPipeItem* MatchingPipeItem(const MvPipeSerie& serie, const std::string& group,
                                   const std::string& seriesName, double nominal) {
  for (const MvPipeItem& item : serie.Data) {
    if (item.Discipline == group && (seriesName.empty() || item.SeriesName == seriesName) &&
        PipeItemNumber(item.NominalDimension) == nominal) {
      return &item;
    }
  }
  return nullptr;
}
