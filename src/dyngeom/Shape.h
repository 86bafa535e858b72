// The parametric shape of a catalogue product instance: the shape definition's
// identifier and the instance's parameter values by parameter identifier.
#pragma once

#include <map>
#include <string>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class Shape : public MvObject {
  MV_DECLARE_CLASS(Shape)

  Shape() = default;

  // "ID", then the parameters as "Parameter" items (attributes "ID" and "value") in the
  // current element. Afterwards, reading or writing, the first "," of every value
  // becomes "." (the document written keeps the values as they were). Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string ID;
  std::map<std::string, std::string> Parameters;
};

}  // namespace DynamicGeometry
