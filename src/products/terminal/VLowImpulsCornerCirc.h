// A low-impulse unit for a corner, on a floor: in plan a body width2 long along x with a
// semicircular end of diameter diameter2 at +x around the origin, straight sides
// diameter2 apart and a right-angled point at -x, height2 high; a circular spigot of
// diameter1 and height1 on top, over the origin, ends in the joint, facing up (see
// MvLowImpulsUnit for the joint, the heights and the record).
//
// Named parameters: "diameter1", "diameter2", "width1", "width2", "angle", "height1"
// and "height2". Record after the terminal part: diameter1, diameter2
// (circular-dimension items), width1, width2, angle, spare, height1, height2 (doubles)
// and circJointType. width1, angle and spare are kept and filed only: the point is
// always a right angle.
#pragma once

#include "filing/MvCircDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsCornerCirc : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsCornerCirc)

  // Empty sizes and a male joint.
  VLowImpulsCornerCirc() = default;

  // The semicircular end, the straight middle part, the square prism turned 45 degrees
  // about the vertical line at its far end whose outer half is the point, then the
  // spigot. The middle part is 0 long when width2 equals diameter2.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim diameter1;   // of the spigot and the joint
  MvCircDim diameter2;   // of the body across y and of its semicircular end
  double width1 = 0.0;   // kept and filed only
  double width2 = 0.0;   // of the body along x, from the round end to the point
  double angle = 0.0;    // kept and filed only
  double spare = 0.0;    // filed only, published under no name
  double height1 = 0.0;  // of the spigot above the body
  double height2 = 0.0;  // of the body

 protected:
  FieldList Fields() override;
  // The joint on top of the spigot; one grip at the point, (diameter2/2 - width2, 0, 0);
  // top and middle at the spigot's top; on a floor only.
  UnitTable Table() const override;
};
