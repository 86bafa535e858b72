/*
 * Supplies the box grille base with the face, frame and heights of a spigot at the back, and adds
 * offsets along the box.
 */
#include "products/terminal/VGrillCircBoxBack.h"

MV_DEFINE_CLASS(VGrillCircBoxBack, "VGrillCircBoxBack", "VTerminalCombination")

VGrillCircBoxBack::VGrillCircBoxBack() = default;

VGrillCircBoxBack::VGrillCircBoxBack(double width1, double width2, double length1, double length2, double length,
                                     double diameter, double height1, double height2, CircJointType jointType)
    : MvBoxGrille(width1, width2, length1, length2, length, diameter, height1, height2, jointType) {
  // Placed here because during the base constructor virtual calls do not yet reach this class's
  // SpigotOf.
  VGrillCircBoxBack::UpdateJointStructure();
}

MvBoxGrille::Spigot VGrillCircBoxBack::SpigotOf() const {
  return {kBackFace, 0,
          MvSituation(AcGePoint3d(length1 / 2 + length, 0, height1 / 2), AcGeVector3d(1, 0, 0),
                      AcGeVector3d(0, 1, 0))};
}

MvBoxGrille::Heights VGrillCircBoxBack::HeightsOf() const {
  // The first row is the wall's; with length1 600 and length 100 the other two reach 700.
  return {{height1, height1 / 2, 0}, {length1 + length, length1 + length, 0}, {length1 + length, 0, 0}};
}

double VGrillCircBoxBack::GetSituationOffset(HeightLocation location, PlacementType placement) {
  // With length1 600, length2 20 and length 100 the ceiling values are 300, 300 and 320, the floor
  // values 380, 400 and 400.
  if (placement == PlacementCeiling)
    return LocalHeightAmong(location, length1 / 2, length1 / 2, length1 / 2 + length2);
  if (placement == PlacementFloor)
    return LocalHeightAmong(location, length1 / 2 + length - length2, length1 / 2 + length, length1 / 2 + length);
  return 0.0;
}
