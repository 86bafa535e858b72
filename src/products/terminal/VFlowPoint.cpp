/*
 * Gives the flow points their wall placement, joint frame, stub measures and declared values. The
 * declared flow and loss are read and written in one order, so the two methods must change
 * together.
 */
#include "products/terminal/VFlowPoint.h"

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VFlowPoint, "VFlowPoint", "VTerminal")

void VFlowPoint::GetLocalGripPoints(std::vector<MvGrip>& grips) { grips.emplace_back(AcGePoint3d(0, 0, 0), "Connection"); }

void VFlowPoint::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementWall;
  allowedPlacements = PlacementWall;
}

double VFlowPoint::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double VFlowPoint::GetLocalHeight(HeightLocation location) {
  // SectionHeight is virtual, so a derived section 200 high gives 100 here, while the base's 0
  // gives no extent.
  return SymmetricLocalHeight(location, SectionHeight() / 2);
}

MvSituation VFlowPoint::JointFrame() {
  return MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

double VFlowPoint::DefaultLength() { return MvRegUnits::MeasureValue(100); }

double VFlowPoint::BodyMargin() { return MvRegUnits::MeasureValue(50); }

void VFlowPoint::Declare(double flow, double pressureLoss) {
  fixedFlow = flow;
  // The parameter hides the product's member of the same name, so this-> is needed to reach it.
  this->flow = flow;
  fixedPressureLoss = pressureLoss;
}

void VFlowPoint::ReadDeclared(MvFiler* filer) {
  MvRecordRead::Read(filer, &fixedFlow);
  MvRecordRead::Read(filer, &fixedPressureLoss);
}

void VFlowPoint::WriteDeclared(MvFiler* filer) {
  filer->WriteItem(fixedFlow);
  filer->WriteItem(fixedPressureLoss);
}
