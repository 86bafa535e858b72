/*
 * Files an accessory record through one routine, whose Exchange calls name the element or
 * attribute of each field.
 */
#include "dyngeom/Accessory.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Accessory, "Accessory", "MvObject")

bool Accessory::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ArticleNumber, "ArticleNumber");
  filer->ExchangeValue(Status, "Status");
  filer->ExchangeUnsigned(MinAmount, "MinAmount");
  return true;
}

}  // namespace DynamicGeometry
