// A semicircular low-impulse unit on a floor with its connection at the back (see
// MvHalfCircSizes for its sizes, fields and body, MvLowImpulsUnit for the joint, the
// heights and the record): the spigot leaves the flat back along +x, its axis distance
// below the top of the body, and ends length1 out in the joint, facing +x.
#pragma once

#include "products/terminal/MvHalfCircSizes.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsHalfCircBack : public MvLowImpulsUnit, public MvHalfCircSizes {
  MV_DECLARE_CLASS(VLowImpulsHalfCircBack)

  // Empty sizes and a male joint.
  VLowImpulsHalfCircBack() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsHalfCircBack(double width, double diameter, double radius, double length1, double length2, double height,
                         double distance, CircJointType jointType);

  // The body, then the spigot out of the middle of the flat back, lowered to its axis.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

 protected:
  FieldList Fields() override { return HalfCircFields(circJointType); }
  // The joint at the spigot's end, (length1, 0, height - distance); the grips on the
  // back's lower edge; top and middle at the top of the body (not at the spigot's
  // axis); on a floor only.
  UnitTable Table() const override;
};
