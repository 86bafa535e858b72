// A catalogue record of the dynamic geometry: one value of a technical parameter in one
// language, with its quantity and unit.
#pragma once

#include <string>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class TechnicalParameterValue : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameterValue)

  TechnicalParameterValue() = default;

  // "lang", "quantity" and "unit" (elements or attributes); reading takes Text from the
  // current element's own text, writing leaves it out: the catalogue module writes
  // these documents, this one only reads them. Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string Lang;
  std::string Quantity;
  std::string Unit;
  // The value itself.
  std::string Text;
};

}  // namespace DynamicGeometry
