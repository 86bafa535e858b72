/*
 * Works out where each side sleeve of a suction head ends and which way it faces; the sizes go to
 * the base piece.
 */
#include "products/terminal/VSuctionHead.h"

#include <cmath>
#include <numbers>

MV_DEFINE_CLASS(VSuctionHead, "VSuctionHead", "VProduct")

VSuctionHead::VSuctionHead(double diameter, double height1, double height2, double width, double diameter1,
                           double diameter2, double diameter3, double diameter4)
    : MvSuctionHeadPiece(diameter, height1, height2, width, diameter1, diameter2, diameter3, diameter4) {
  // Called here because, during the base constructor, a virtual call would not yet reach this
  // class's SleeveFrame.
  VSuctionHead::UpdateJointStructure();
}

MvSituation VSuctionHead::SleeveFrame(double angle) const {
  const double sin45 = std::sin(std::numbers::pi / 4);
  const double reach = width / 4 + height1;
  const AcGeVector3d direction(std::cos(angle), std::sin(angle), -sin45);
  // With width 400, height1 100 and height2 300 the reach is 200 and z is 0.707 * (150 - 100),
  // about 35.
  return MvSituation(AcGePoint3d(std::cos(angle) * reach, std::sin(angle) * reach, sin45 * height2 / 2 - sin45 * height1),
                     direction, direction.perpVector());
}
