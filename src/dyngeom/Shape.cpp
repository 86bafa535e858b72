#include "dyngeom/Shape.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Shape, "Shape", "MvObject")

bool Shape::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ID, "ID");
  filer->ExchangeStringMap2(Parameters, "Parameter", "ID", "value");
  // Values typed with a decimal comma are evaluated as numbers later.
  for (auto& [id, value] : Parameters) {
    const auto comma = value.find(',');
    if (comma != std::string::npos) value[comma] = '.';
  }
  return true;
}

}  // namespace DynamicGeometry
