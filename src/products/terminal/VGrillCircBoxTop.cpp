/*
 * Supplies the box grille base with the frame and heights of a spigot on top, and places the joint
 * once the base has stored the sizes.
 */
#include "products/terminal/VGrillCircBoxTop.h"

MV_DEFINE_CLASS(VGrillCircBoxTop, "VGrillCircBoxTop", "VTerminalCombination")

VGrillCircBoxTop::VGrillCircBoxTop() = default;

VGrillCircBoxTop::VGrillCircBoxTop(double width1, double width2, double length1, double length2, double length,
                                   double diameter, double height1, double height2, CircJointType jointType)
    : MvBoxGrille(width1, width2, length1, length2, length, diameter, height1, height2, jointType) {
  VGrillCircBoxTop::UpdateJointStructure();
}

MvBoxGrille::Spigot VGrillCircBoxTop::SpigotOf() const {
  return {kTopFace, 0,
          MvSituation(AcGePoint3d(0, 0, height1 + length), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0))};
}

MvBoxGrille::Heights VGrillCircBoxTop::HeightsOf() const {
  const double top = height1 + length;
  // The plate's length2 lengthens one end only: length1 600 and length2 20 give -320 in the second
  // row and 320 in the third.
  return {{top, top, 0}, {0, 0, -(length1 / 2 + length2)}, {length1 / 2 + length2, 0, -length1 / 2}};
}
