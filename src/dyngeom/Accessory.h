// A catalogue record of the dynamic geometry: an accessory of a product, by article
// number, with its status and the least amount that is ordered.
#pragma once

#include <cstdint>
#include <string>

#include "object/MvClassFamily.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class Accessory : public MvObject {
  MV_DECLARE_CLASS(Accessory)

  Accessory() = default;

  // "ArticleNumber", "Status" and the attribute "MinAmount". Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string ArticleNumber;
  std::string Status;
  std::uint32_t MinAmount = 0;
};

}  // namespace DynamicGeometry
