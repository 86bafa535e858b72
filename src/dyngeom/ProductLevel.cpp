/*
 * Files a level of the product tree: the base node exchanges its texts first, then the children go
 * inside "SubLevels".
 */
#include "dyngeom/ProductLevel.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductLevel, "ProductLevel", "ProductNode")

bool ProductLevel::Serialize(MvXMLfilerX* filer) {
  if (!ProductNode::Serialize(filer)) return false;
  MvXMLfilerXMarkState subLevels(filer, "SubLevels");
  filer->ExchangeNode(SubLevels);
  return true;
}

}  // namespace DynamicGeometry
