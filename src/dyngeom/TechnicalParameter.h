// A catalogue record of the dynamic geometry: a technical parameter with its values per
// language.
#pragma once

#include <string>
#include <vector>

#include "dyngeom/TechnicalParameterValue.h"

namespace DynamicGeometry {

class TechnicalParameter : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameter)

  TechnicalParameter() = default;

  // "ID", then the values as "ParameterName" items directly in the current element.
  // Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The text and unit of the first value in that language; false when there is none.
  bool FindValue(const char* lang, std::string& value, std::string& unit) const;

  std::string ID;
  std::vector<TechnicalParameterValue> Values;
};

}  // namespace DynamicGeometry
