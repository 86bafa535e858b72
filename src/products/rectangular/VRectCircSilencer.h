// A silencer from a rectangular to a circular section.
#pragma once

#include "product/VProduct.h"
#include "products/rectangular/MvRectRules.h"

class VRectCircSilencer : public VProduct {
  MV_DECLARE_CLASS(VRectCircSilencer)

  VRectCircSilencer() = default;
  int CalcType() override { return eRectSilencerCalc; }
};
