/*
 * Files a product tree node's texts and looks them up by country. The two lookups differ: a
 * description falls back to the "COM" entry, a name does not.
 */
#include "dyngeom/ProductNode.h"

#include "dyngeom/CatalogueText.h"
#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductNode, "ProductNode", "MvObject")

bool ProductNode::Serialize(MvXMLfilerX* filer) {
  filer->ExchangeStringMapElement(Descriptions, "Descriptions", "Description", "country", "value");
  filer->ExchangeStringMapElement(Names, "Names", "Name", "country", "value");
  filer->ExchangeValue(Class, "class");
  filer->ExchangeValue(Name, "name");
  filer->ExchangeValue(ID, "ID");
  return true;
}

// The pointer refers into the map passed in, so it is good only while that entry exists.
const std::string* FindCountryText(const ProductNode::StringMap& texts, const char* country) {
  auto found = texts.find(std::string(CatalogueText(country)));
  if (found == texts.end()) found = texts.find("COM");
  return found != texts.end() ? &found->second : nullptr;
}

void ProductNode::GetCurrentDescription(const char* country, std::string& text) const {
  if (const std::string* found = FindCountryText(Descriptions, country)) text = *found;
}

void ProductNode::GetCurrentName(const char* country, std::string& text) const {
  // Searches the map directly instead of through FindCountryText: with only a "COM" name stored,
  // asking for "DE" leaves text as it was.
  const auto found = Names.find(std::string(CatalogueText(country)));
  if (found != Names.end()) text = found->second;
}

}  // namespace DynamicGeometry
