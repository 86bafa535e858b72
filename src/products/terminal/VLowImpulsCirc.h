// An upright cylindrical low-impulse unit on a floor: a body of diameter2 and height2
// around the local z axis and a circular spigot of diameter1 and height1 on top, its
// axis distance in from the body's +x edge, ending in the joint, facing up (see
// MvLowImpulsUnit for the joint, the heights and the record).
//
// Named parameters: "diameter1", "diameter2", "distance", "height1" and "height2".
// Record after the terminal part: diameter1, diameter2 (circular-dimension items),
// distance, height1, height2 (doubles) and circJointType.
#pragma once

#include "filing/MvCircDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsCirc : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsCirc)

  // Empty sizes and a male joint.
  VLowImpulsCirc() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsCirc(double diameter1, double diameter2, double distance, double height1, double height2,
                 CircJointType jointType);

  // The body, then the spigot.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvCircDim diameter1;    // of the spigot and the joint
  MvCircDim diameter2;    // of the body
  double distance = 0.0;  // from the body's +x edge in to the spigot's axis
  double height1 = 0.0;   // of the spigot above the body
  double height2 = 0.0;   // of the body

 protected:
  FieldList Fields() override;
  // The joint on top of the spigot; one grip at the origin; top and middle at the
  // spigot's top; on a floor only.
  UnitTable Table() const override;
};
