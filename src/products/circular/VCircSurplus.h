// A circular surplus piece.
#pragma once

#include "product/VProduct.h"

class VCircSurplus : public VProduct {
  MV_DECLARE_CLASS(VCircSurplus)

  VCircSurplus() = default;
};
