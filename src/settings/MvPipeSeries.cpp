/*
 * Files the store as the base class's part, its Name and then the list of series.
 */
#include "settings/MvPipeSeries.h"

MV_DEFINE_CLASS(MvPipeSeries, "MvPipeSeries", "MvXMLstorable")

bool MvPipeSeries::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->Exchange(Name, "Name");
  return filer->ExchangeVector(Data, "Data");
}
