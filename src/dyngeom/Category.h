// A catalogue record of the dynamic geometry: a product category with its names per
// country and its sub-categories.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dyngeom/SubCategory.h"

namespace DynamicGeometry {

class Category : public MvObject {
  MV_DECLARE_CLASS(Category)

  Category() = default;

  // "ID", the names as a sub-category files them, then the sub-categories as
  // "SubCategory" items directly in the current element. Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string ID;
  std::map<std::string, std::string> CategoryNames;
  std::vector<SubCategory> SubCategories;
};

}  // namespace DynamicGeometry
