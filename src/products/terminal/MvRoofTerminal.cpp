/*
 * Fixes the one placement and the joint frame for terminals that end a duct rising from below.
 */
#include "products/terminal/MvRoofTerminal.h"

void MvRoofTerminal::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling;
}

MvSituation MvRoofTerminal::DownFromOrigin() {
  return MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0));
}
