/*
 * Files a shape parameter's identifier and unit, then its names keyed by language, in that fixed
 * order.
 */
#include "dyngeom/ParameterDef.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ParameterDef, "ParameterDef", "MvObject")

bool ParameterDef::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ID, "ID");
  filer->ExchangeValue(Unit, "unit");
  filer->ExchangeStringMap(ParameterNames, "ParameterName", "lang", nullptr);
  return true;
}

}  // namespace DynamicGeometry
