// A straight circular silencer.
#pragma once

#include "product/VProduct.h"

class VCircSilencer : public VProduct {
  MV_DECLARE_CLASS(VCircSilencer)

  VCircSilencer() = default;
};
