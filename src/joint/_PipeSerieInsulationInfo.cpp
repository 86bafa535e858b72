/*
 * Files a pipe series' table as name, count and then each series, written in ascending id order.
 */
#include "joint/_PipeSerieInsulationInfo.h"

#include "filing/MvFiler.h"

bool _PipeSerieInsulationInfo::InFields(MvFiler* filer) {
  // Cleared before any read, so a failure leaves no old series, only those read whole before it.
  series.clear();
  int count = 0;
  if (filer->ReadItem(&name) != MvDef::eOk) return false;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    _InsulationSerie serie;
    if (!serie.InFields(filer)) return false;
    // The map key is taken from the series itself, so ids are not filed separately.
    series.try_emplace(serie.id, std::move(serie));
  }
  return true;
}

void _PipeSerieInsulationInfo::OutFields(MvFiler* filer) {
  filer->WriteItem(name);
  filer->WriteItem(static_cast<int>(series.size()));
  for (auto& [id, serie] : series) serie.OutFields(filer);
}
