// The base of the heating and cooling coils.
#pragma once

#include "product/VProduct.h"

class VCoil : public VProduct {
  MV_DECLARE_CLASS(VCoil)

  VCoil() = default;
};
