// A catalogue record of the dynamic geometry: a product sub-category with its names per
// country.
#pragma once

#include <map>
#include <string>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class SubCategory : public MvObject {
  MV_DECLARE_CLASS(SubCategory)

  SubCategory() = default;

  // "ID", then the names as "CategoryName" items (the name as text, attribute
  // "country"); a lone name without country is the "COM" one. Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string ID;
  std::map<std::string, std::string> CategoryNames;
};

// The names of a category or sub-category, as SubCategory::Serialize files them.
void ExchangeCategoryNames(MvXMLfilerX* filer, std::map<std::string, std::string>& names);

}  // namespace DynamicGeometry
