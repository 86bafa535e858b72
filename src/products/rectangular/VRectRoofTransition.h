// A rectangular roof transition.
#pragma once

#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectRoofTransition : public VProduct {
  MV_DECLARE_CLASS(VRectRoofTransition)

  VRectRoofTransition() = default;
  int CalcType() override { return eRectSilencerCalc; }
};
