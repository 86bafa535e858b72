// A catalogue record of the dynamic geometry: an accessory of a product.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Accessory : public MvObject {
  MV_DECLARE_CLASS(Accessory)

  Accessory() = default;
};

}  // namespace DynamicGeometry
