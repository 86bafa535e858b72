// A circular bend silencer.
#pragma once

#include "product/VProduct.h"

class VCircBendSilencer : public VProduct {
  MV_DECLARE_CLASS(VCircBendSilencer)

  VCircBendSilencer() = default;
};
