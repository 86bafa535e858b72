/*
 * Stores, files and places a bend whose legs may differ. Reading, writing and exchange share the
 * list from Fields, which keeps them in step. The radius is not stored: Radius derives it from
 * length1 and angle, and the joints, cross point and visual centre follow from it.
 */
#include "products/circular/VCircBend.h"

#include <cmath>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBendPiece.h"
#include "product/MvCircStraightPiece.h"
#include "settings/MvDisciplineBase.h"
#include "product/MvPipeDimensions.h"

MV_DEFINE_CLASS(VCircBend, "VCircBend", "VProduct")

namespace {

// Records up to this version file no length1.
constexpr int kLastWithoutLength1 = 500;
constexpr char kSpecialMaker[] = "SPECIAL";

}  // namespace

VCircBend::VCircBend() { VCircBend::Initialize(); }

VCircBend::VCircBend(double diameter, double length, double angle) : length(length), angle(angle) {
  this->diameter.Set(diameter);
  VCircBend::Initialize();
  // Initialize has just set length1 to 0, so it must be set after that call and before the joints
  // are placed.
  length1 = length;
  VCircBend::UpdateJointStructure();
}

std::array<MvCircField, 4> VCircBend::Fields() {
  return {MvCircField::Section("diameter1", diameter), MvCircField::Real("length", length),
          MvCircField::Real("angle", angle), MvCircField::Real("length1", length1, kLastWithoutLength1 + 1)};
}

void VCircBend::SetDefaultData() {
  VProduct::SetDefaultData();
  const double d = diameter.GetWidth();
  // Diameter 200 and a right angle give 1.5708 * 100 = 157.08; either source below overrides this.
  if (maker == kSpecialMaker) length = length1 = angle * d / 2;
  // A series radius of 200 and a right angle give legs of 200 * tan(45 degrees) = 200, and the
  // discipline is not asked.
  if (const double radius = GetDefaultBendRadius(systemName.c_str(), d); radius > 0) {
    length = length1 = radius * std::tan(angle / 2);
    return;
  }
  double given = 0.0;
  if (MvDisciplineBase* discipline = GetDiscipline();
      discipline != nullptr && discipline->calcCircBendLength(angle, d, given)) {
    length = length1 = given;
  }
  if (length1 <= 0) length1 = length;
}

void VCircBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Without a filed length1 the legs are equal.
  if (!ReadCircFields(filer, version, Fields())) length1 = length;
  UpdateJointStructure();
}

void VCircBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

double VCircBend::Radius() const { return CircBendRadius(length1, angle); }

AcGePoint3d VCircBend::GetVisualCenter() {
  return CircBendArcMiddle(Radius(), angle).transformBy(GetMatrix());
}

void VCircBend::GetParams(std::vector<double>& params) { params = {diameter.GetWidth(), length1, angle, length}; }

AcGePoint3d VCircBend::GetCrossPoint() { return AcGePoint3d(Radius(), length1, 0).transformBy(GetMatrix()); }

bool VCircBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter1", 2);
  return true;
}

void VCircBend::UpdateJointStructure() {
  // The radius fits the leg length1, so joint 0 is passed the difference: length 300 and length1
  // 200 give 100.
  PlaceCircBendJoints(joints, diameter, angle, Radius(), length - length1);
}

void VCircBend::Initialize() {
  MakeCircHardJoints<VCircMale>(joints, 2);
  length1 = 0.0;
}

bool VCircBend::IsPerpendicular() const { return IsCircBendPerpendicular(angle); }
