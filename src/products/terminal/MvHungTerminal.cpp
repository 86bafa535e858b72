/*
 * Reads a hanging terminal's placement from its x axis against the world's x axis, and answers
 * heights from the two values its subclass gives, with the joint serving as both top and middle.
 */
#include "products/terminal/MvHungTerminal.h"

void MvHungTerminal::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling | PlacementWall | PlacementFloor;
}

VTerminal::PlacementType MvHungTerminal::GetCurrentPlacement() {
  return PlacementAlong(situation.xAxis, AcGeVector3d(1, 0, 0));
}

double MvHungTerminal::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double MvHungTerminal::GetLocalHeight(HeightLocation location) {
  return LocalHeightAmong(location, JointHeight(), JointHeight(), BaseHeight());
}
