// A radiator.
#pragma once

#include "product/VProduct.h"

class VRadiator : public VProduct {
  MV_DECLARE_CLASS(VRadiator)

  VRadiator() = default;
};
