// A box-shaped low-impulse unit on a circular duct: a box width long along x and length
// wide along y, height2 high, centred on the origin, and a cone height1 high on top
// from diameter2 at the box to diameter1 at the joint, facing up; the cone's axis lies
// distance in from the box's +x end (see MvLowImpulsUnit for the joint, the heights and
// the record). "width" runs along x here and "length" along y, the other way round from
// the rectangular units. It stands on a floor, or lies on its side under a ceiling with
// its cone level.
//
// Named parameters: "diameter1", "diameter2", "width", "length", "distance", "height1"
// and "height2". Record after the terminal part: diameter1, diameter2
// (circular-dimension items), width, length, distance, height1, height2 (doubles) and
// circJointType.
#pragma once

#include "filing/MvCircDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsBoxCirc : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsBoxCirc)

  // Empty sizes and a male joint.
  VLowImpulsBoxCirc() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsBoxCirc(double width, double length, double distance, double diameter1, double diameter2, double height1,
                    double height2, CircJointType jointType);

  // The box, then the cone from its top.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The quarter turn to the ceiling (MvLowImpulsUnit::QuarterTurnToCeiling).
  bool RotateToPlacement(PlacementType target) override { return QuarterTurnToCeiling(target); }

  MvCircDim diameter1;    // of the joint and the cone's top
  MvCircDim diameter2;    // of the cone's base
  double width = 0.0;     // of the box along x
  double length = 0.0;    // of the box along y
  double distance = 0.0;  // from the box's +x end in to the cone's axis
  double height1 = 0.0;   // of the cone
  double height2 = 0.0;   // of the box

 protected:
  FieldList Fields() override;
  // The joint on top of the cone, (width/2 - distance, 0, height1 + height2); grips at
  // the origin and at the middle of the +x end, (width/2, 0, 0); top and middle at the
  // cone's top; on a floor by default, under a ceiling too.
  UnitTable Table() const override;
};
