// A catalogue record of the dynamic geometry: the definition of a shape parameter, its
// unit and its names per language.
#pragma once

#include <map>
#include <string>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class ParameterDef : public MvObject {
  MV_DECLARE_CLASS(ParameterDef)

  ParameterDef() = default;

  // "ID", "unit", then the names as "ParameterName" items (the name as text, attribute
  // "lang"). Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string ID;
  std::string Unit;
  std::map<std::string, std::string> ParameterNames;
};

}  // namespace DynamicGeometry
