/*
 * Files a category as its identifier, its names by country and its nested sub-categories, in that
 * order.
 */
#include "dyngeom/Category.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Category, "Category", "MvObject")

bool Category::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeValue(ID, "ID");
  ExchangeCategoryNames(filer, CategoryNames);
  filer->ExchangeVector(SubCategories, "SubCategory");
  return true;
}

}  // namespace DynamicGeometry
