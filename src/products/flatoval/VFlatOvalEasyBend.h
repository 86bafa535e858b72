// A flat-oval bend turned the easy way: the height in the plane of the turn, radius 1.5
// times the height, the width across the plane. Its length always follows the rule, a
// read one included.
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalEasyBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalEasyBend)

  VFlatOvalEasyBend() = default;
  // Note the order; the angle in radians. The length by the bend's rule on the height.
  VFlatOvalEasyBend(double height, double width, double angle);

  // The bend's checks, and a section no higher than wide.
  bool GeometryOK() override { return VFlatOvalBend::GeometryOK() && EasyWayOK(); }

 protected:
  bool EasyWay() const override { return true; }
  bool LengthFollowsRule() const override { return true; }
};
