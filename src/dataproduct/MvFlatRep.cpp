/*
 * Exchanges the symbol's scale and its two presentation names, passing the scale through a rule
 * for old data.
 */
#include "dataproduct/MvFlatRep.h"

MV_DEFINE_CLASS(MvFlatRep, "MvFlatRep", "MvXMLstorable")

bool MvFlatRep::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->ExchangeValue(ScaleX, "ScaleX");
  filer->ExchangeValue(ScaleY, "ScaleY");
  ApplyScaleRule(ScaleX, ScaleY);
  filer->Exchange(MvVerticalPresentation, "MvVerticalPresentation");
  return filer->Exchange(MvHorizontalPresentation, "MvHorizontalPresentation");
}

void MvFlatRep::ApplyScaleRule(double& scaleX, double& scaleY) {
  // Both must match: 100 and 50 stay as they are.
  if (scaleX == 100.0 && scaleY == 100.0) scaleX = scaleY = 8.0;
}
