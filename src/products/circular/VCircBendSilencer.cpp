/*
 * Keeps a bend with equal legs, whose radius is computed from length and angle wherever it is
 * needed. Reading, writing and exchange share the list from Fields. The joints take diameter1
 * alone; diameter2 is stored, filed and reported but does not affect placement.
 */
#include "products/circular/VCircBendSilencer.h"

#include <numbers>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBendPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircBendSilencer, "VCircBendSilencer", "VProduct")

VCircBendSilencer::VCircBendSilencer() { VCircBendSilencer::Initialize(); }

VCircBendSilencer::VCircBendSilencer(double diameter1, double diameter2, double length, double angle)
    : length(length), angle(angle) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  // Makes the two joints that the next call places.
  VCircBendSilencer::Initialize();
  VCircBendSilencer::UpdateJointStructure();
}

std::array<MvCircField, 4> VCircBendSilencer::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("length", length), MvCircField::Real("angle", angle)};
}

void VCircBendSilencer::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Also turns a filed angle of 0 or less into a right angle.
  UpdateJointStructure();
}

void VCircBendSilencer::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircBendSilencer::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

AcGePoint3d VCircBendSilencer::GetVisualCenter() {
  return CircBendArcMiddle(CircBendRadius(length, angle), angle).transformBy(GetMatrix());
}

void VCircBendSilencer::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter2.GetWidth(), length, angle};
}

AcGePoint3d VCircBendSilencer::GetCrossPoint() {
  return AcGePoint3d(CircBendRadius(length, angle), length, 0).transformBy(GetMatrix());
}

bool VCircBendSilencer::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter1", 2);
  return true;
}

void VCircBendSilencer::UpdateJointStructure() {
  // Corrected before the radius is computed from it. The new value stays in the member, so an
  // angle of 0 is later filed and reported as 1.5708.
  if (angle <= 0) angle = std::numbers::pi / 2;
  PlaceCircBendJoints(joints, diameter1, angle, CircBendRadius(length, angle), 0.0);
}

void VCircBendSilencer::Initialize() { MakeCircHardJoints<VCircMale>(joints, 2); }
