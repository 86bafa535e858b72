// A catalogue record of the dynamic geometry: sound data of a product.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Sound : public MvObject {
  MV_DECLARE_CLASS(Sound)

  Sound() = default;
};

}  // namespace DynamicGeometry
