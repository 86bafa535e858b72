// A catalogue record of the dynamic geometry: a shape.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Shape : public MvObject {
  MV_DECLARE_CLASS(Shape)

  Shape() = default;
};

}  // namespace DynamicGeometry
