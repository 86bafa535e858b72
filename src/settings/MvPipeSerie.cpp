/*
 * Files a series as the base class's part, then Name, Discipline and the item list.
 */
#include "settings/MvPipeSerie.h"

MV_DEFINE_CLASS(MvPipeSerie, "MvPipeSerie", "MvXMLstorable")

bool MvPipeSerie::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->Exchange(Name, "Name");
  filer->Exchange(Discipline, "Discipline");
  return filer->ExchangeVector(Data, "Data");
}
