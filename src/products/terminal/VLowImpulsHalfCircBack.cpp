/*
 * Places a back connection on the semicircular body that MvHalfCircSizes supplies. Table()
 * measures the spigot's axis from the floor, while the chain measures it from the middle of the
 * back.
 */
#include "products/terminal/VLowImpulsHalfCircBack.h"

#include "product/MvGraphicalChain.h"

MV_DEFINE_CLASS(VLowImpulsHalfCircBack, "VLowImpulsHalfCircBack", "VTerminal")

VLowImpulsHalfCircBack::VLowImpulsHalfCircBack(double width, double diameter, double radius, double length1,
                                               double length2, double height, double distance, CircJointType jointType)
    : MvLowImpulsUnit(jointType), MvHalfCircSizes(width, diameter, radius, length1, length2, height, distance) {
  UpdateJointStructure();
}

MvLowImpulsUnit::UnitTable VLowImpulsHalfCircBack::Table() const {
  return {&diameter, FacingBack(AcGePoint3d(length1, 0, height - distance)),
          BackEdge(),
          height, height, kOnFloor};
}

void VLowImpulsHalfCircBack::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.Advance(*AddBody(chain), kSideFacingX);
  // The flat back's frame lies at half height: with height 600 and distance 150 it rises 150 from
  // 300 to 450, the joint's height - distance.
  chain.Translate(0, 0, height / 2 - distance);
  chain.AddPipeLink(diameter.GetWidth(), length1);
}
