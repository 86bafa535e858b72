// A rectangular plenum chamber.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VPlenumChamber : public VRectSideProduct {
  MV_DECLARE_CLASS(VPlenumChamber)

  VPlenumChamber() = default;
};
