// A transition from a flat-oval to a circular section.
#pragma once

#include "product/VProduct.h"

class VFlatOvalCircTrans : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalCircTrans)

  VFlatOvalCircTrans() = default;
};
