/*
 * Files a list of technical parameters and finds a value in two steps, first by identifier, then
 * by language within that parameter.
 */
#include "dyngeom/TechnicalParameters.h"

#include "dyngeom/CatalogueText.h"
#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameters, "TechnicalParameters", "MvObject")

bool TechnicalParameters::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeVector(Parameters, "Parameter");
  return true;
}

bool TechnicalParameters::FindValue(const char* id, const char* lang, std::string& value,
                                    std::string& unit) const {
  const std::string_view wanted = CatalogueText(id);
  for (const TechnicalParameter& parameter : Parameters) {
    // Returns on a miss too, so a later parameter with the same ID is not reached.
    if (parameter.ID == wanted) return parameter.FindValue(lang, value, unit);
  }
  return false;
}

}  // namespace DynamicGeometry
