/*
 * Places a back connection on the quarter-circle body that MvQuartCircSizes supplies, with the
 * joint and the drawn spigot on one axis.
 */
#include "products/terminal/VLowImpulsQuartCircBack.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsQuartCircBack, "VLowImpulsQuartCircBack", "VTerminal")

VLowImpulsQuartCircBack::VLowImpulsQuartCircBack(double width, double diameter, double length, double height,
                                                 double distance, CircJointType jointType)
    : MvLowImpulsUnit(jointType), MvQuartCircSizes(width, diameter, length, height, distance) {
  UpdateJointStructure();
}

MvLowImpulsUnit::UnitTable VLowImpulsQuartCircBack::Table() const {
  const double axis = height - distance;
  // The middle height follows the spigot, not the top: height 600 and distance 150 give 600 and
  // 450.
  return {&diameter, FacingBack(AcGePoint3d(length, width / 2, axis)),
          {AcGePoint3d(0, 0, 0)},
          height, axis, kOnFloor};
}

void VLowImpulsQuartCircBack::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.Advance(*AddBody(chain), kSideFacingX);
  // The full height - distance is needed, as the flat side's frame lies at the body's foot.
  chain.Translate(0, 0, height - distance);
  chain.AddPipeLink(diameter.GetWidth(), length);
}
