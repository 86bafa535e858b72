/*
 * Draws a one-cylinder terminal and keeps its sizes in a single field list. Reading, writing and
 * parameter exchange each run the terminal's part first and then that same list, so the three
 * agree on the fields. After a record is read the joint is placed again, since its section comes
 * from diameter1.
 */
#include "products/terminal/VCircExcDiffusor.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/VTransferEnd.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VCircExcDiffusor, "VCircExcDiffusor", "VTerminal")

VCircExcDiffusor::VCircExcDiffusor() { VCircExcDiffusor::Initialize(); }

void VCircExcDiffusor::Initialize() { ResetJoints<VTransferEnd>(joints); }

// The order here is the order in the record, so moving or inserting an entry changes what older
// records read as.
std::array<MvCircField, 4> VCircExcDiffusor::Fields() {
  return {MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2)};
}

void VCircExcDiffusor::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Has to come last: the joint takes diameter1, which holds the record's value only after the
  // fields are read.
  PlaceJointsOfRecord();
}

void VCircExcDiffusor::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircExcDiffusor::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircExcDiffusor::UpdateJointStructure() {
  PlaceJointOf<MvCircJoint>(joints, 0, diameter1,
                            MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)));
}

void VCircExcDiffusor::GetGraphicalChain(MvGraphicalChain& chain) { chain.AddPipeLink(diameter1.GetWidth(), length1); }

void VCircExcDiffusor::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Bottom");
  // With diameter1 200 and length2 100 the grip lies at (-100, -50, 0).
  grips.emplace_back(AcGePoint3d(-diameter1.GetWidth() / 2, -length2 / 2, 0), "Corner");
}

void VCircExcDiffusor::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementCeiling;
  allowedPlacements = PlacementCeiling | PlacementWall | PlacementFloor;
}

VTerminal::PlacementType VCircExcDiffusor::GetCurrentPlacement() {
  return PlacementAlong(situation.xAxis, AcGeVector3d(0, 0, 1));
}
