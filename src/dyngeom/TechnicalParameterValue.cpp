/*
 * Files a parameter value's language, quantity and unit in both directions, but its text only when
 * loading.
 */
#include "dyngeom/TechnicalParameterValue.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameterValue, "TechnicalParameterValue", "MvObject")

bool TechnicalParameterValue::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(Lang, "lang");
  filer->ExchangeValue(Quantity, "quantity");
  filer->ExchangeValue(Unit, "unit");
  if (filer->GetMode() == MvXMLfilerX::kLoad) filer->ExchangeText(Text);
  return true;
}

}  // namespace DynamicGeometry
