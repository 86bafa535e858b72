/*
 * Files one technical parameter and finds its value for a language by scanning the entries in
 * stored order.
 */
#include "dyngeom/TechnicalParameter.h"

#include "dyngeom/CatalogueText.h"
#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameter, "TechnicalParameter", "MvObject")

bool TechnicalParameter::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ID, "ID");
  filer->ExchangeVector(Values, "ParameterName");
  return true;
}

bool TechnicalParameter::FindValue(const char* lang, std::string& value, std::string& unit) const {
  const std::string_view wanted = CatalogueText(lang);
  for (const TechnicalParameterValue& entry : Values) {
    // The match is exact and case-sensitive, with no fallback language; a miss leaves value and
    // unit untouched.
    if (entry.Lang != wanted) continue;
    value = entry.Text;
    unit = entry.Unit;
    return true;
  }
  return false;
}

}  // namespace DynamicGeometry
