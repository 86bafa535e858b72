// The menu of a manufacturer catalogue: its items in order, and the look-ups that find
// an item by company or command. A plain holder, of no class.
#pragma once

#include <string>
#include <vector>

#include "dyngeom/CatalogItem.h"

namespace DynamicGeometry {

struct CatalogItemList {
  // The items as "Item" elements directly in the current element. Always true.
  bool Serialize(MvXMLfilerX* filer);

  // The first item of exactly that company gives its path and shapes and whether it is
  // encrypted; false when no item matches.
  bool FindCatalogItemByCompany(const char* company, std::string& path, std::string& shapes,
                                bool& encrypted) const;
  // The first item whose command equals the text ignoring case gives the rest of its
  // insertion; false when no item matches.
  bool FindCatalogItemByCommand(const char* command, std::string& company, std::string& dialogType,
                                std::string& dialogTitle, std::string& path, std::string& shapes,
                                std::string& useBreakJig, std::string& useCenterInsert,
                                bool& encrypted) const;
  // Append the command, respectively the company, of every item in order.
  void CollectCatalogCommands(std::vector<std::string>& texts) const;
  void CollectCatalogCompanies(std::vector<std::string>& texts) const;

  std::vector<CatalogItem> Items;
};

}  // namespace DynamicGeometry
