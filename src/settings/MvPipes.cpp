/*
 * Files the flat item list directly after the base class's part.
 */
#include "settings/MvPipes.h"

MV_DEFINE_CLASS(MvPipes, "MvPipes", "MvXMLstorable")

bool MvPipes::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  return filer->ExchangeVector(Data, "Data");
}
