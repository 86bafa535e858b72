// A circular end cap.
#pragma once

#include "product/VProduct.h"

class VCircEndCap : public VProduct {
  MV_DECLARE_CLASS(VCircEndCap)

  VCircEndCap() = default;
};
