// A circular duct clip.
#pragma once

#include "product/VProduct.h"

class VCircClips : public VProduct {
  MV_DECLARE_CLASS(VCircClips)

  VCircClips() = default;
};
