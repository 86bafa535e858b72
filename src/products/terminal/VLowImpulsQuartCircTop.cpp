/*
 * Places a top connection on the quarter-circle body that MvQuartCircSizes supplies. The spigot
 * stands distance in from both flat sides, and length is its rise.
 */
#include "products/terminal/VLowImpulsQuartCircTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsQuartCircTop, "VLowImpulsQuartCircTop", "VTerminal")

VLowImpulsQuartCircTop::VLowImpulsQuartCircTop(double width, double diameter, double length, double height,
                                               double distance, CircJointType jointType)
    : MvLowImpulsUnit(jointType), MvQuartCircSizes(width, diameter, length, height, distance) {
  UpdateJointStructure();
}

MvLowImpulsUnit::UnitTable VLowImpulsQuartCircTop::Table() const {
  const double top = height + length;
  return {&diameter, FacingUp(AcGePoint3d(-distance, distance, top)),
          {AcGePoint3d(0, 0, 0)},
          top, top, kOnFloorOrCeiling};
}

void VLowImpulsQuartCircTop::GetGraphicalChain(MvGraphicalChain& chain) {
  AddBody(chain);
  // The chain is above the corner at the body's top, so this repeats the joint's x and y from
  // Table(); change both together.
  chain.Translate(-distance, distance, 0);
  chain.AddPipeLink(diameter.GetWidth(), length);
}
