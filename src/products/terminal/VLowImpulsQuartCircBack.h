// A quarter-circle low-impulse unit on a floor with its connection at the back (see
// MvQuartCircSizes for its sizes, fields and body, MvLowImpulsUnit for the joint, the
// heights and the record): the spigot leaves the middle of the flat side x = 0 along
// +x, its axis distance below the top of the body, and ends length out in the joint,
// facing +x.
#pragma once

#include "products/terminal/MvLowImpulsUnit.h"
#include "products/terminal/MvQuartCircSizes.h"

class VLowImpulsQuartCircBack : public MvLowImpulsUnit, public MvQuartCircSizes {
  MV_DECLARE_CLASS(VLowImpulsQuartCircBack)

  // Empty sizes and a male joint.
  VLowImpulsQuartCircBack() = default;
  // Stores the sizes and the joint type, makes the joint and places it.
  VLowImpulsQuartCircBack(double width, double diameter, double length, double height, double distance,
                          CircJointType jointType);

  // The body, then the spigot out of the middle of its flat side x = 0, raised to its
  // axis.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

 protected:
  FieldList Fields() override { return QuartCircFields(circJointType); }
  // The joint at the spigot's end, (length, width/2, height - distance); one grip at the
  // corner, the origin; the top at the body's top, the middle at the spigot's axis; on
  // a floor only.
  UnitTable Table() const override;
};
