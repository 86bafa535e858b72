// A semicircular low-impulse unit with its connection on top (see MvHalfCircSizes for
// its sizes, fields and body, MvLowImpulsUnit for the joint, the heights and the
// record): the spigot stands on the body, its axis distance in from the flat back, and
// ends in the joint, facing up. It stands on a floor, or lies on its back under a
// ceiling with its spigot level.
#pragma once

#include "products/terminal/MvHalfCircSizes.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsHalfCircTop : public MvLowImpulsUnit, public MvHalfCircSizes {
  MV_DECLARE_CLASS(VLowImpulsHalfCircTop)

  // Empty sizes and a male joint.
  VLowImpulsHalfCircTop() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsHalfCircTop(double width, double diameter, double radius, double length1, double length2, double height,
                        double distance, CircJointType jointType);

  // The body, then the spigot up from the top of the straight part.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
  // The quarter turn to the ceiling (MvLowImpulsUnit::QuarterTurnToCeiling).
  bool RotateToPlacement(PlacementType target) override { return QuarterTurnToCeiling(target); }

 protected:
  FieldList Fields() override { return HalfCircFields(circJointType); }
  // The joint on top of the spigot, (-distance, 0, height + length1); the grips on the
  // back's lower edge; top and middle at the spigot's top; on a floor by default, under
  // a ceiling too.
  UnitTable Table() const override;
};
