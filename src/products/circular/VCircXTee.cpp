/*
 * Turns the measures of a cross into the placement of four joints: a main run and two branches
 * mirrored about it. Both branches share length3, length4 and the angle and differ only in
 * diameter and side. A read fills missing measures with defaults before the joints are placed. The
 * product code selects the US default measures and lifts one of the size limits.
 */
#include "products/circular/VCircXTee.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircXTee, "VCircXTee", "VProduct")

namespace {

using Role = MvCatalogueCodeRole;

}  // namespace

VCircXTee::VCircXTee() { VCircXTee::Initialize(); }

std::array<MvCircField, 8> VCircXTee::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length3", length3),
          MvCircField::Section("diameter2", diameter2, 12),
          MvCircField::Section("diameter4", diameter4, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
}

void VCircXTee::SetDefaultData() { SetDefaultDataWith(kCatalogueCodes); }

void VCircXTee::SetDefaultDataWith(std::span<const MvCatalogueCode> codes) {
  VProduct::SetDefaultData();
  const double d1 = diameter1.GetWidth();
  if (diameter2.GetWidth() == 0) diameter2.Set(d1);
  if (diameter3.GetWidth() == 0) diameter3.Set(d1);
  // Has to follow the line above, because the second branch copies the first. With diameter1 at
  // 10, diameter3 at 6 and diameter4 at 0, diameter4 becomes 6, not 10.
  if (diameter4.GetWidth() == 0) diameter4.Set(diameter3);
  const double d3 = diameter3.GetWidth();
  if (IsUsInstallation()) {
    // The larger branch governs the main run, so that its length suits both. With branches of 6
    // and 4 the family 1 length is 6 + 8.625 = 14.625.
    const double m = std::max(d3, diameter4.GetWidth());
    const double sin45 = std::sin(std::numbers::pi / 4), tan45 = std::tan(std::numbers::pi / 4);
    if (BeginsWithCodeIn(model, codes, Role::UsCrossFamily1)) {
      DefaultUnlessPositive(length, m + 8.625);
      DefaultUnlessPositive(length3, d1 / 2 + 4);
      DefaultUnlessPositive(length4, d1 / 2 + 4);
      angle = 0;
    } else if (BeginsWithCodeIn(model, codes, Role::UsCrossFamily3)) {
      DefaultUnlessPositive(length, m + 6);
      DefaultUnlessPositive(length3, d1 / 2 + 2);
      DefaultUnlessPositive(length4, d1 / 2 + 2);
      angle = 0;
    } else if (BeginsWithCodeIn(model, codes, Role::UsCrossFamily4)) {
      // The 45-degree formulas of the tee, with the larger branch in place of its single one. For
      // d1 = 8 and m = 4 the length is about 8.66 and length3 about 9.66. Length4 is not set here
      // and goes on to the tee defaults as it is.
      DefaultUnlessPositive(length, m / sin45 + 3);
      DefaultUnlessPositive(length3, d1 / (2 * sin45) + m / (2 * tan45) + 2);
      angle = std::numbers::pi / 4;
    }
  }
  FinishCircTeeDefaults(*this, d1, d3, length, length3, length4, angle);
}

void VCircXTee::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // False from the reader means that later measures were absent, as in a record of version 11.
  // They must be filled before the placement below uses diameter2, diameter4 and the angle.
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircXTee::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircXTee::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircXTee::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter2.GetWidth(), diameter3.GetWidth(), diameter4.GetWidth(),
            length,               length3,              length4,              angle};
}

bool VCircXTee::GeometryOK() { return GeometryOKWith(kCatalogueCodes); }

bool VCircXTee::GeometryOKWith(std::span<const MvCatalogueCode> codes) const {
  const double d1 = diameter1.GetWidth(), d3 = diameter3.GetWidth(), d4 = diameter4.GetWidth();
  // With an inlet of 10 and branches of 12 and 8 a US cross is refused, unless its code is of
  // family 1; that one then passes the test below because 12 is not less than 8.
  if (IsUsInstallation() && (d3 > d1 || d4 > d1) && !BeginsWithCodeIn(model, codes, Role::UsCrossFamily1))
    return false;
  return d3 >= d4;
}

void VCircXTee::LegLengths(double& leg1, double& leg2) const {
  const double c = std::cos(angle), s = std::sin(angle);
  // Keeps the division away from a cosine near 0, where the legs would grow without bound. At 45
  // degrees, with length 20, length4 6 and a branch of 4, the leg is (14 - 1.414) / 0.7071, about
  // 17.8.
  const double divisor = std::abs(c) < kCircAlongTheMainAxis ? 1.0 : c;
  leg1 = (length - length4 - diameter3.GetWidth() / 2 * s) / divisor;
  leg2 = (length - length4 - diameter4.GetWidth() / 2 * s) / divisor;
}

bool VCircXTee::Flip(MvProductTable* table) {
  // Unlike in VCircTee, no centre is noted and restored around the turn.
  FlipCircMainRun(*this, table);
  return true;
}

bool VCircXTee::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter1", "diameter3", "diameter1", "diameter4"});
  return true;
}

void VCircXTee::UpdateJointStructure() { PlaceJoints(diameter2, 0.0); }

// The outlet section is a parameter, so a caller can give joint 2 a section other than diameter2
// without changing the measure.
void VCircXTee::PlaceJoints(const MvCircDim& outlet, double lift) {
  PlaceCircMainRun(joints, diameter1, outlet, length);
  const MvJointPList& list = joints;
  PlaceCircBranch(list[1u], diameter3, BranchJointPosition(lift, false), angle, false);
  // The same angle and lift as for joint 1; the two true arguments choose the mirrored side and
  // must agree.
  PlaceCircBranch(list[3u], diameter4, BranchJointPosition(lift, true), angle, true);
}

void VCircXTee::Initialize() { MakeCircHardJoints<VCircMale>(joints, 4); }
