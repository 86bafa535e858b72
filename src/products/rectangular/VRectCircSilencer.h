// A silencer from a rectangular to a circular section.
#pragma once

#include "product/VProduct.h"

class VRectCircSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectCircSilencer)

  VRectCircSilencer() = default;
};
