// A box-shaped low-impulse unit on a floor on a rectangular duct with a bulged front: a
// box length along x and width1 along y, height high, centred on the origin, a collar
// height1 high centred on it, ending in the flanged joint, facing up, and on the box's
// -y face a circular segment as long as the box whose depth follows from radius (see
// MvLowImpulsUnit for the joint, the heights and the record). The connection's width
// ("major") runs along x, its height ("minor") along y. A radius equal to length gives
// the segment no depth, and the body leaves it out.
//
// Named parameters: "major", "minor", "length", "radius", "width1", "height" and
// "height1". Record after the terminal part: connection (a rectangular-dimension item),
// length, radius, width1, height, height1 (doubles).
#pragma once

#include "filing/MvRectDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsBulgeRect : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsBulgeRect)

  // Empty sizes and a flanged joint.
  VLowImpulsBulgeRect();

  // The box, the collar from its top, then the bulge on the -y face.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvRectDim connection;  // of the collar and the joint: "minor" its height, "major" its width
  double length = 0.0;   // of the box along x, and the bulge's chord
  double radius = 0.0;   // the bulge's size
  double width1 = 0.0;   // of the box along y
  double height = 0.0;   // of the box
  double height1 = 0.0;  // of the collar above the box

 protected:
  FieldList Fields() override;
  // The joint on top of the collar, (0, 0, height + height1); grips at the middle of the
  // +y side, (0, width1/2, 0), then at the origin; top and middle at the collar's top;
  // on a floor only.
  UnitTable Table() const override;
};
