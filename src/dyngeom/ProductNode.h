// A node of a manufacturer catalogue's product tree (dynamic geometry): its class word,
// name and identifier, its descriptions and names per country, and its children.
//
// Copies share the children: SubLevels holds shared pointers, and a child lives as long
// as any node holds it. Everything else is copied.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class ProductNode : public MvObject {
  MV_DECLARE_CLASS(ProductNode)

  using StringMap = std::map<std::string, std::string>;

  ProductNode() = default;

  // The node's texts in the current element: "Descriptions" and "Names" (items
  // "Description" and "Name", attributes "country" and "value"), then "class", "name"
  // and "ID". Always true. A level adds its children, an instance its own fields.
  virtual bool Serialize(MvXMLfilerX* filer);

  // The description for the country, else the one for "COM"; text unchanged when
  // neither is there.
  void GetCurrentDescription(const char* country, std::string& text) const;
  // The name for the country, without fallback; text unchanged when there is none.
  void GetCurrentName(const char* country, std::string& text) const;

  std::string Class;
  std::string Name;
  std::string ID;
  StringMap Descriptions;
  StringMap Names;
  // ProductLevel, ProductInstance or plain ProductNode children; only a level files them.
  std::vector<std::shared_ptr<ProductNode>> SubLevels;
};

// The entry of the key, else the one of "COM"; null when neither is there.
const std::string* FindCountryText(const ProductNode::StringMap& texts, const char* country);

}  // namespace DynamicGeometry
