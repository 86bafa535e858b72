#include "room_text/MvLayerTemplate.h"

#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

MvLayerTemplate::MvLayerTemplate() { variableManager.Initialize(); }

bool MvLayerTemplate::IsValidLayerChar(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
  switch (byte) {
    case '$': case '-': case '_': case 0xC4: case 0xC5: case 0xD6: case 0xE4: case 0xE5: case 0xF6:
      return true;
    default:
      return false;
  }
}

std::string MvLayerTemplate::GetLayerName(MvProduct* product, int displayType) {
  if (product == nullptr) return std::string();
  const std::string key = product->IsA()->GetName();
  const auto found = patterns.find(key);
  if (found == patterns.end()) return key;
  variableManager.displayType = displayType;
  std::string name;
  for (const MvLayerPattern::Item& item : found->second.items)
    name += item.variable ? variableManager.GetVarValue(product, item.text) : item.text;
  for (char& ch : name) {
    if (!IsValidLayerChar(ch)) ch = '_';
  }
  if (name.size() > kMaxLayerName) name.resize(kMaxLayerName);
  return name.empty() ? "AERODUX Undefined Layer" : name;
}
