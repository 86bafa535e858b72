// A flat-oval S-bend.
#pragma once

#include "product/VProduct.h"

class VFlatOvalSBend : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalSBend)

  VFlatOvalSBend() = default;
};
