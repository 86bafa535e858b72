/*
 * Scans a pipe series in item order, without needing it sorted by dimension. Dimensions are
 * compared as exact numbers, with no tolerance.
 */
#include "settings/MvPipeDimensions.h"

double DefaultBendRadiusIn(const MvPipeSerie& serie, double diameter) {
  // Without items there is no radius to take; the callers read 0 as "no default".
  if (serie.Data.empty()) return 0.0;
  const std::size_t count = serie.Data.size();
  // The item count stands for "none chosen yet", since it is never a valid index.
  std::size_t choice = count;
  double bound = 1e10;
  for (std::size_t i = 0; i < count; ++i) {
    const double nominal = PipeItemNumber(serie.Data[i].NominalDimension);
    if (nominal == diameter) {
      choice = i;
      break;
    }
    // With nominals 28, 15 and 22 and a diameter of 20, 28 is taken first and then replaced by 22.
    // A diameter of 40 finds nothing larger and falls back to the last item, 22.
    if (nominal > diameter && nominal < bound) {
      choice = i;
      bound = nominal;
    }
  }
  if (choice == count) choice = count - 1;
  return PipeItemNumber(serie.Data[choice].BendRadius);
}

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
