/*
 * Places a top connection on the semicircular body that MvHalfCircSizes supplies. length1 is the
 * spigot's rise here, so it counts towards the unit's height in Table().
 */
#include "products/terminal/VLowImpulsHalfCircTop.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsHalfCircTop, "VLowImpulsHalfCircTop", "VTerminal")

VLowImpulsHalfCircTop::VLowImpulsHalfCircTop(double width, double diameter, double radius, double length1,
                                             double length2, double height, double distance, CircJointType jointType)
    : MvLowImpulsUnit(jointType), MvHalfCircSizes(width, diameter, radius, length1, length2, height, distance) {
  UpdateJointStructure();
}

MvLowImpulsUnit::UnitTable VLowImpulsHalfCircTop::Table() const {
  const double top = height + length1;
  return {&diameter, FacingUp(AcGePoint3d(-distance, 0, top)),
          BackEdge(),
          top, top, kOnFloorOrCeiling};
}

void VLowImpulsHalfCircTop::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.Advance(*AddBody(chain), kLinkEnd);
  // The straight part's middle lies length2 / 2 behind the back. With length2 200 and distance 80
  // the shift of 20 leads from x -100 to -80, the joint's -distance.
  chain.Translate(length2 / 2 - distance, 0, 0);
  chain.AddPipeLink(diameter.GetWidth(), length1);
}
