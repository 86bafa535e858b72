// A quarter-circle low-impulse unit with its connection on top (see MvQuartCircSizes for
// its sizes, fields and body, MvLowImpulsUnit for the joint, the heights and the
// record): the spigot stands on the body, its axis distance in from each flat side, and
// ends in the joint, facing up. It stands on a floor, or lies on its side under a
// ceiling with its spigot level.
#pragma once

#include "products/terminal/MvLowImpulsUnit.h"
#include "products/terminal/MvQuartCircSizes.h"

class VLowImpulsQuartCircTop : public MvLowImpulsUnit, public MvQuartCircSizes {
  MV_DECLARE_CLASS(VLowImpulsQuartCircTop)

  // Empty sizes and a male joint.
  VLowImpulsQuartCircTop() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsQuartCircTop(double width, double diameter, double length, double height, double distance,
                         CircJointType jointType);

  // The body, then the spigot up from its top at (-distance, distance).
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The quarter turn to the ceiling (MvLowImpulsUnit::QuarterTurnToCeiling).
  bool RotateToPlacement(PlacementType target) override { return QuarterTurnToCeiling(target); }

 protected:
  FieldList Fields() override { return QuartCircFields(circJointType); }
  // The joint on top of the spigot, (-distance, distance, height + length); one grip at
  // the corner, the origin; top and middle at the spigot's top; on a floor by default,
  // under a ceiling too.
  UnitTable Table() const override;
};
