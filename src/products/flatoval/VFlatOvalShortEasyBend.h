// A short-radius flat-oval bend turned the easy way: radius the height, the width across
// the plane of the turn. Its length always follows the rule, a read one included.
#pragma once

#include "products/flatoval/VFlatOvalShortBend.h"

class VFlatOvalShortEasyBend : public VFlatOvalShortBend {
  MV_DECLARE_CLASS(VFlatOvalShortEasyBend)

  VFlatOvalShortEasyBend() = default;
  // Note the order; the angle in radians. The length by the short rule on the height.
  VFlatOvalShortEasyBend(double height, double width, double angle);

  // The short bend's checks, and a section no higher than wide.
  bool GeometryOK() override { return VFlatOvalShortBend::GeometryOK() && EasyWayOK(); }

 protected:
  bool EasyWay() const override { return true; }
  bool LengthFollowsRule() const override { return true; }
};
