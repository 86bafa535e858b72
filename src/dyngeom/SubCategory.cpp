/*
 * Files a sub-category's identifier and country names; the name exchange is a free function that
 * needs only a filer and a map.
 */
#include "dyngeom/SubCategory.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(SubCategory, "SubCategory", "MvObject")

void ExchangeCategoryNames(MvXMLfilerX* filer, std::map<std::string, std::string>& names) {
  filer->ExchangeStringMap(names, "CategoryName", "country", "COM");
}

bool SubCategory::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ID, "ID");
  ExchangeCategoryNames(filer, CategoryNames);
  return true;
}

}  // namespace DynamicGeometry
