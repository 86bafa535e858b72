/*
 * Splits one inlet into two branches that leave the main axis at the same angle on opposite sides.
 * The origin is where the three axes meet, with the inlet length1 behind it. The leg lengths are
 * not stored but worked out at each placement from length2, the diameters and the angle. A read
 * therefore fills missing measures first and places the joints last.
 */
#include "products/circular/VCircYBranch.h"

#include <cmath>
#include <numbers>
#include <string>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircYBranch, "VCircYBranch", "VProduct")

VCircYBranch::VCircYBranch() { VCircYBranch::Initialize(); }

VCircYBranch::VCircYBranch(double diameter1, double diameter3, double length1, double length2)
    : length1(length1), length2(length2) {
  VCircYBranch::Initialize();
  this->diameter1.Set(diameter1);
  this->diameter3.Set(diameter3);
  VCircYBranch::UpdateJointStructure();
}

std::array<MvCircField, 6> VCircYBranch::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length1", length1),        MvCircField::Real("length2", length2),
          MvCircField::Section("diameter4", diameter4, 12), MvCircField::Real("angle", angle, 12)};
}

void VCircYBranch::SetDefaultData() {
  VProduct::SetDefaultData();
  // The angle and the diameters must be settled first, since the junction formula below uses them.
  if (angle == 0) angle = std::numbers::pi / 4;
  if (diameter3.GetWidth() == 0) diameter3.Set(diameter1);
  if (diameter4.GetWidth() == 0) diameter4.Set(diameter3);
  const double d1 = diameter1.GetWidth(), d3 = diameter3.GetWidth();
  // An unset branch has just copied the inlet, so exact equality holds for it. Inlet and branch of
  // 10 give a junction of 3.57 and a leg of 6.5; a branch of 8 at 45 degrees gives about 0.66 and
  // 5.99.
  const bool even = d1 == d3;
  const double junction = even ? 0.257 * d1 + 1 : std::cos(angle) * d3 - 0.5 * d1;
  const double leg = even ? 0.55 * d1 + 1 : 0.5656 * d1 + 0.0414 * d3;
  // A branch much smaller than the inlet gives no usable junction: 10 and 6 at 45 degrees come to
  // about -0.76. Both lengths then stay as they were.
  if (!(junction > 0)) return;
  DefaultUnlessPositive(length1, junction);
  DefaultUnlessPositive(length2, leg);
}

void VCircYBranch::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircYBranch::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircYBranch::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircYBranch::GetInsertJointIndices(int& first, int& second) {
  // The pair is the inlet and the second branch; joint 1 takes no part.
  first = 0;
  second = 2;
}

void VCircYBranch::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), length1, diameter3.GetWidth(), length2, diameter4.GetWidth(), angle};
}

bool VCircYBranch::GeometryOK() {
  const double d1 = diameter1.GetWidth();
  return !IsUsInstallation() || (diameter3.GetWidth() <= d1 && diameter4.GetWidth() <= d1);
}

void VCircYBranch::LegLengths(double& leg1, double& leg2) const {
  const double h = length2, r3 = diameter3.GetWidth() / 2, r4 = diameter4.GetWidth() / 2;
  // How far the foremost corner of each branch end reaches along the main axis, equal to h *
  // cos(angle) + r * sin(angle). The smaller branch is lengthened until its corner reaches as far
  // as the larger one's. With h = 10, diameters 8 and 4 and 45 degrees, the reaches are about 9.90
  // and 8.49, so the smaller leg becomes 12.
  const double p3 = std::hypot(h, r3) * std::cos(angle - std::atan(r3 / h));
  const double p4 = std::hypot(h, r4) * std::cos(angle - std::atan(r4 / h));
  const double c = std::cos(angle);
  const double longer = std::abs(c) < kCircAlongTheMainAxis ? h : h + std::abs(p3 - p4) / c;
  // Equal diameters need no case of their own, because then longer equals h.
  const bool firstLarger = diameter3.GetWidth() > diameter4.GetWidth();
  leg1 = firstLarger ? h : longer;
  leg2 = firstLarger ? longer : h;
}

bool VCircYBranch::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter1", "diameter3", "diameter4"});
  return true;
}

void VCircYBranch::UpdateJointStructure() {
  double leg1 = 0, leg2 = 0;
  LegLengths(leg1, leg2);
  const double c = std::cos(angle), s = std::sin(angle);
  const MvJointPList& list = joints;
  // The inlet faces away from the junction, toward -x.
  PlaceCircJoint(list[0u], diameter1, AcGePoint3d(-length1, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  PlaceCircBranch(list[1u], diameter3, AcGePoint3d(leg1 * c, leg1 * s, 0), angle, false);
  PlaceCircBranch(list[2u], diameter4, AcGePoint3d(leg2 * c, -leg2 * s, 0), angle, true);
}

void VCircYBranch::Initialize() { MakeCircHardJoints<VCircMale>(joints, 3); }
