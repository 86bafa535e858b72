/*
 * Files a catalogue's menu and searches it by linear scan. Both look-ups stop at the first
 * matching item and copy its fields into the caller's references, so a later duplicate is not
 * found through them. The two collectors walk the same list and keep duplicates.
 */
#include "dyngeom/CatalogItemList.h"

#include "dyngeom/CatalogueText.h"
#include "filing/MvXMLfilerX.h"
#include "win/WinCrt.h"

namespace DynamicGeometry {

bool CatalogItemList::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeVector(Items, "Item");
  return true;
}

bool CatalogItemList::FindCatalogItemByCompany(const char* company, std::string& path, std::string& shapes,
                                               bool& encrypted) const {
  // A null company becomes the empty text and so matches the first item without a company.
  const std::string_view wanted = CatalogueText(company);
  for (const CatalogItem& item : Items) {
    if (item.Company != wanted) continue;
    path = item.Path;
    shapes = item.Shapes;
    encrypted = IsCatalogueFlag(item.Encrypted);
    return true;
  }
  return false;
}

bool CatalogItemList::FindCatalogItemByCommand(const char* command, std::string& company,
                                               std::string& dialogType, std::string& dialogTitle,
                                               std::string& path, std::string& shapes,
                                               std::string& useBreakJig, std::string& useCenterInsert,
                                               bool& encrypted) const {
  // _stricmp needs a terminated text, which a string_view does not promise, hence the copy.
  const std::string wanted(CatalogueText(command));
  for (const CatalogItem& item : Items) {
    if (_stricmp(item.Command.c_str(), wanted.c_str()) != 0) continue;
    company = item.Company;
    dialogType = item.DialogType;
    dialogTitle = item.DialogTitle;
    path = item.Path;
    shapes = item.Shapes;
    // These two go out as texts, while Encrypted becomes a bool: "1" gives true, "0" gives false.
    useBreakJig = item.UseBreakJig;
    useCenterInsert = item.UseCenterInsert;
    encrypted = IsCatalogueFlag(item.Encrypted);
    return true;
  }
  // On a miss none of the output arguments has been written.
  return false;
}

void CatalogItemList::CollectCatalogCommands(std::vector<std::string>& texts) const {
  for (const CatalogItem& item : Items) texts.push_back(item.Command);
}

void CatalogItemList::CollectCatalogCompanies(std::vector<std::string>& texts) const {
  for (const CatalogItem& item : Items) texts.push_back(item.Company);
}

}  // namespace DynamicGeometry
