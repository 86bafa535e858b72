/*
 * Files a product definition as its root level followed by its parameters.
 */
#include "dyngeom/Data.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Data, "Data", "MvObject")

bool Data::Serialize(MvXMLfilerX* filer) {
  {
    // The scope closes before Parameters, which belong beside ProductLevel.
    MvXMLfilerXMarkState level(filer, "ProductLevel");
    RootLevel.Serialize(filer);
  }
  filer->ExchangeVectorElement(Parameters, "Parameters", "Parameter");
  return true;
}

}  // namespace DynamicGeometry
