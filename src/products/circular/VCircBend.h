// A circular bend.
#pragma once

#include "product/VProduct.h"

class VCircBend : public VProduct {
  MV_DECLARE_CLASS(VCircBend)

  VCircBend() = default;
};
