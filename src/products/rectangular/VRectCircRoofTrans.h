// A rectangular-to-circular roof transition: a transition in every value, record, joint
// and text, and in C++, but a class of its own in the registry, directly below VProduct,
// with its own product-code patterns. Neither VRectCircTrans::Cast nor a registry test
// for VRectCircTrans accepts it.
#pragma once

#include "products/rectangular/VRectCircTrans.h"

class VRectCircRoofTrans : public VRectCircTrans {
  MV_DECLARE_CLASS(VRectCircRoofTrans)

  VRectCircRoofTrans() = default;
  VRectCircRoofTrans(double b, double a, double diameter, double e, double f, double l)
      : VRectCircTrans(b, a, diameter, e, f, l) {}
};
