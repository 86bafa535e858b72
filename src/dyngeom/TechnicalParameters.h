// A catalogue record of the dynamic geometry: a list of technical parameters.
#pragma once

#include <string>
#include <vector>

#include "dyngeom/TechnicalParameter.h"

namespace DynamicGeometry {

class TechnicalParameters : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameters)

  TechnicalParameters() = default;

  // The parameters as "Parameter" items directly in the current element. Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The value in that language of the first parameter of that id (which decides alone);
  // false when no parameter has the id or it has no value in the language.
  bool FindValue(const char* id, const char* lang, std::string& value, std::string& unit) const;

  std::vector<TechnicalParameter> Parameters;
};

}  // namespace DynamicGeometry
