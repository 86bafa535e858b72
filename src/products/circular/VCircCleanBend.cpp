/*
 * Keeps a bend with equal legs and a third joint for the cleaning branch. Reading, writing and
 * exchange share the list from Fields, and the radius is derived from length and angle on each
 * use. Reading ends in the virtual UpdateJointStructure, so a subclass can put the branch
 * elsewhere by overriding that one method.
 */
#include "products/circular/VCircCleanBend.h"

#include <string>
#include <utility>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBendPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircCleanBend, "VCircCleanBend", "VProduct")

VCircCleanBend::VCircCleanBend() { VCircCleanBend::Initialize(); }

VCircCleanBend::VCircCleanBend(double diameter1, double diameter3, double length, double length3, double angle)
    : length(length), length3(length3), angle(angle) {
  this->diameter1.Set(diameter1);
  this->diameter3.Set(diameter3);
  VCircCleanBend::Initialize();
  // Needs the joints made by Initialize. In a constructor this places them by this class's rule,
  // even when a subclass is being built.
  VCircCleanBend::UpdateJointStructure();
}

std::array<MvCircField, 5> VCircCleanBend::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length), MvCircField::Real("length3", length3),
          MvCircField::Real("angle", angle)};
}

void VCircCleanBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircCleanBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircCleanBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

double VCircCleanBend::Radius() const { return CircBendRadius(length, angle); }

AcGePoint3d VCircCleanBend::GetVisualCenter() { return CircBendArcMiddle(Radius(), angle).transformBy(GetMatrix()); }

void VCircCleanBend::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter3.GetWidth(), length, length3, angle};
}

AcGePoint3d VCircCleanBend::GetCrossPoint() { return AcGePoint3d(Radius(), length, 0).transformBy(GetMatrix()); }

bool VCircCleanBend::Flip(MvProductTable* table) {
  // Taken before the swap, because the cross point depends on the placement's axes.
  const AcGePoint3d corner = GetCrossPoint();
  std::swap(situation.xAxis, situation.yAxis);
  // Swapping the axes alone would move the corner whenever radius and length differ; this brings
  // it back.
  SetCrossPoint(corner);
  // The two ends have changed places, so their connections change too; joint 2 keeps its own.
  // Without a table only the placement turns.
  if (table != nullptr) FlipConnectionJointIndices(0, 1, table);
  return true;
}

bool VCircCleanBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter1", "diameter1", "diameter3"});
  return true;
}

void VCircCleanBend::UpdateJointStructure() {
  const double radius = Radius();
  PlaceCircBendJoints(joints, diameter1, angle, radius, 0.0);
  const AcGePoint3d middle = CircBendArcMiddle(radius, angle);
  // The branch stands over the arc's middle, so x and y come from there and length3 is the height.
  PlaceCircJoint(std::as_const(joints)[2u], diameter3, AcGePoint3d(middle.x, middle.y, length3), AcGeVector3d(0, 0, 1),
                 AcGeVector3d(-1, 0, 0));
}

void VCircCleanBend::Initialize() { MakeCircHardJoints<VCircMale>(joints, 3); }

bool VCircCleanBend::IsPerpendicular() const { return IsCircBendPerpendicular(angle); }
