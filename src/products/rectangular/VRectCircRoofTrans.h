// A rectangular-to-circular roof transition; a transition in C++, registered directly below VProduct.
#pragma once

#include "products/rectangular/VRectCircTrans.h"

class VRectCircRoofTrans : public VRectCircTrans {
  MV_DECLARE_CLASS(VRectCircRoofTrans)

  VRectCircRoofTrans() = default;
};
