// A catalogue record of the dynamic geometry: a product sub-category.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class SubCategory : public MvObject {
  MV_DECLARE_CLASS(SubCategory)

  SubCategory() = default;
};

}  // namespace DynamicGeometry
