/*
 * Gives the suction head base class the frame of a sleeve that points straight down.
 */
#include "products/terminal/VVerticalSuctionHead.h"

#include <cmath>

MV_DEFINE_CLASS(VVerticalSuctionHead, "VVerticalSuctionHead", "VProduct")

VVerticalSuctionHead::VVerticalSuctionHead(double diameter, double height1, double height2, double width,
                                           double diameter1, double diameter2, double diameter3, double diameter4)
    : MvSuctionHeadPiece(diameter, height1, height2, width, diameter1, diameter2, diameter3, diameter4) {
  // The qualified name binds the call to this class, as a constructor cannot reach overrides of
  // further derived classes.
  VVerticalSuctionHead::UpdateJointStructure();
}

MvSituation VVerticalSuctionHead::SleeveFrame(double angle) const {
  const AcGeVector3d down(0, 0, -1);
  // With width 400, angle 0 gives the point (100, 0, -height1).
  return MvSituation(AcGePoint3d(std::cos(angle) * width / 4, std::sin(angle) * width / 4, -height1), down,
                     down.perpVector());
}
