// A catalogue record of the dynamic geometry: a product category.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Category : public MvObject {
  MV_DECLARE_CLASS(Category)

  Category() = default;
};

}  // namespace DynamicGeometry
