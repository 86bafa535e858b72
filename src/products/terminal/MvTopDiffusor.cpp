/*
 * Places the single joint, the grip and the heights of a top-connected diffuser along its local z
 * axis, from the three stacked heights and the subclass's neck section. What counts as top and
 * bottom depends on the placement, which is read from how the body is turned.
 */
#include "products/terminal/MvTopDiffusor.h"

#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"

MvTopDiffusor::MvTopDiffusor() { MvTopDiffusor::Initialize(); }

MvTopDiffusor::MvTopDiffusor(double height1, double height2, double height3, CircJointType jointType)
    : height1(height1), height2(height2), height3(height3) {
  circJointType = jointType;
  // Only makes the joint; NeckSection is pure virtual at this stage, so placing it here is
  // impossible.
  MvTopDiffusor::Initialize();
}

void MvTopDiffusor::UpdateJointStructure() {
  PlaceJointOf<MvCircJoint>(
      joints, 0, NeckSection(),
      MvSituation(AcGePoint3d(0, 0, TotalHeight()), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)));
}

AcGePoint3d MvTopDiffusor::GetCenter() { return AcGePoint3d(0, 0, height3).transformBy(GetMatrix()); }

void MvTopDiffusor::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, height3), "Bottom");
}

void MvTopDiffusor::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling | PlacementWall | PlacementFloor;
}

VTerminal::PlacementType MvTopDiffusor::GetCurrentPlacement() {
  // The situation holds only x and y axes, so z comes from their cross product.
  return PlacementAlong(situation.xAxis.crossProduct(situation.yAxis), AcGeVector3d(0, 0, 1));
}

double MvTopDiffusor::GetLocalHeight(HeightLocation location, PlacementType placement) {
  switch (placement) {
    case PlacementWall:
      return SymmetricLocalHeight(location, HalfFaceWidth());
    case PlacementFloor:
      // Turned over, each local z changes sign. Heights of 50, 30 and 10 give H = 90: the top is
      // at -10, the middle and bottom at -90.
      return LocalHeightAmong(location, -height3, -TotalHeight(), -TotalHeight());
    default:
      return GetLocalHeight(location);
  }
}

double MvTopDiffusor::GetLocalHeight(HeightLocation location) {
  return LocalHeightAmong(location, TotalHeight(), TotalHeight(), height3);
}
