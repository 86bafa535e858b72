/*
 * Derives the joint frame, grips, centre and heights of a side-connected ceiling diffuser from two
 * values the subclass supplies, TopHeight and ConnectionHeight. The constructors only make the
 * joint; placing it needs those pure virtuals, so it must wait for the subclass.
 */
#include "products/terminal/MvSideDiffusor.h"

MvSideDiffusor::MvSideDiffusor() { MvSideDiffusor::Initialize(); }

MvSideDiffusor::MvSideDiffusor(CircJointType jointType) {
  // Set before Initialize, which makes the joint by this type.
  circJointType = jointType;
  MvSideDiffusor::Initialize();
}

AcGePoint3d MvSideDiffusor::GetCenter() { return AcGePoint3d(0, 0, ConnectionHeight()).transformBy(GetMatrix()); }

void MvSideDiffusor::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, ConnectionHeight()), "Middle");
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Bottom");
}

void MvSideDiffusor::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling;
}

double MvSideDiffusor::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double MvSideDiffusor::GetLocalHeight(HeightLocation location) {
  return LocalHeightAmong(location, TopHeight(), ConnectionHeight(), 0.0);
}

MvSituation MvSideDiffusor::ConnectionFrame(double x) const {
  return MvSituation(AcGePoint3d(x, 0, ConnectionHeight()), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

// Starting at x = 0 begins the connection on the body's axis, inside the body.
void MvSideDiffusor::StartConnection(MvGraphicalChain& chain, double x) const {
  RunChainAlongX(chain, AcGePoint3d(x, 0, ConnectionHeight()));
}
