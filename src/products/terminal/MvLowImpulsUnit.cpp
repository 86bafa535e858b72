/*
 * Runs a low-impulse unit from the two things its subclass describes: Fields, for the record and
 * the published parameters, and Table, for the joint, grips, heights and placements. The table is
 * asked for anew at each use, so it follows the current sizes. Whether the unit is rectangular is
 * settled at construction and decides which joint Initialize makes.
 */
#include "products/terminal/MvLowImpulsUnit.h"

#include <numbers>

#include "joint/MvCircJoint.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"

namespace {

// Joint 0 of the section's family gets the section and the frame.
void PlaceConnection(MvJointPList& joints, const MvCircDim* section, const MvSituation& frame) {
  PlaceJointOf<MvCircJoint>(joints, 0, *section, frame);
}
void PlaceConnection(MvJointPList& joints, const MvRectDim* section, const MvSituation& frame) {
  PlaceRectJoint(joints, 0, *section, frame);
}

}  // namespace

MvLowImpulsUnit::MvLowImpulsUnit(CircJointType jointType) : rectangular(false) {
  // Must be set before Initialize, which picks the male or female joint by it.
  circJointType = jointType;
  MvLowImpulsUnit::Initialize();
}

MvLowImpulsUnit::MvLowImpulsUnit(RectangularConnection) : rectangular(true) { MvLowImpulsUnit::Initialize(); }

void MvLowImpulsUnit::Initialize() {
  if (rectangular)
    ResetJoints<VRectFlanged>(joints);
  else
    MakeCircJointOfType();
}

void MvLowImpulsUnit::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Has to follow the fields, since the joint's section, frame and, for a circular unit, type come
  // from them.
  PlaceJointsOfRecord();
}

void MvLowImpulsUnit::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvLowImpulsUnit::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvLowImpulsUnit::UpdateJointStructure() {
  const UnitTable table = Table();
  // The pointer type held in the variant picks the PlaceConnection overload, so a circular section
  // goes to a circular joint and a rectangular one to a flanged joint.
  std::visit([&](const auto* section) { PlaceConnection(joints, section, table.joint); }, table.connection);
}

void MvLowImpulsUnit::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  // Looping over a data member of the returned table keeps the whole temporary alive until the
  // loop ends.
  for (const AcGePoint3d& point : Table().grips) grips.emplace_back(point, "Bottom");
}

void MvLowImpulsUnit::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  const Placements placements = Table().placements;
  defaultPlacement = placements.defaultPlacement;
  allowedPlacements = placements.allowed;
}

VTerminal::PlacementType MvLowImpulsUnit::GetCurrentPlacement() {
  const Placements placements = Table().placements;
  const PlacementType shown = PlacementAlong(situation.xAxis, AcGeVector3d(0, 0, 1));
  // Placements are bits, tested against the mask. A kOnFloor unit with a level x axis shows a
  // wall, which is not in its mask, so the floor is given.
  return (shown & placements.allowed) != 0 ? shown : static_cast<PlacementType>(placements.defaultPlacement);
}

double MvLowImpulsUnit::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double MvLowImpulsUnit::GetLocalHeight(HeightLocation location) {
  const UnitTable table = Table();
  return LocalHeightAmong(location, table.top, table.middle, 0.0);
}

bool MvLowImpulsUnit::QuarterTurnToCeiling(PlacementType target) {
  const Placements placements = Table().placements;
  if ((target & placements.allowed) == 0) return false;
  // Only the way from a default floor to the ceiling needs the special turn.
  if (target != PlacementCeiling || placements.defaultPlacement != PlacementFloor)
    return VTerminal::RotateToPlacement(target);
  // A turn relative to the present stand: an x axis along +x, with y along +y, ends along +z,
  // which GetCurrentPlacement then shows as the ceiling. The y axis is the turning axis and stays
  // as it is, so the two remain perpendicular.
  situation.xAxis.rotateBy(-std::numbers::pi / 2, situation.yAxis);
  return true;
}

MvSituation MvLowImpulsUnit::FacingUp(const AcGePoint3d& origin) {
  return MvSituation(origin, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
}

MvSituation MvLowImpulsUnit::FacingBack(const AcGePoint3d& origin) {
  return MvSituation(origin, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}
