/*
 * Lays out a circular saddle tap: eight measures in one field list drive reading, writing and the
 * named exchange, and the joints are recomputed from them. After a read, missing measures are
 * filled in before UpdateJointStructure places the seat and the branch. The local origin is the
 * middle of the saddle, so a distance from its start becomes an x by subtracting length / 2.
 */
#include "products/circular/VCircSaddle.h"

#include <cmath>
#include <numbers>
#include <string>

#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSaddle, "VCircSaddle", "VProduct")

VCircSaddle::VCircSaddle() { VCircSaddle::Initialize(); }

// The order is the order of the record, so moving an entry would make older records read into the
// wrong measures.
std::array<MvCircField, 8> VCircSaddle::Fields() {
  return {MvCircField::Section("diameter", diameter),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length3", length3),
          MvCircField::Real("radius", radius),
          MvCircField::Real("bootAngle", bootAngle, 6),
          MvCircField::Real("length", length, 12),
          MvCircField::Real("length4", length4, 12),
          MvCircField::Real("angle", angle, 12)};
}

void VCircSaddle::SetDefaultData() {
  VProduct::SetDefaultData();
  const double d = diameter.GetWidth();
  if (length == 0) length = 4 * d;
  if (angle == 0) angle = std::numbers::pi / 2;
  // Needs length and angle settled first. With d = 200 and 45 degrees, length is 800 and length4
  // is 400 - 100 = 300.
  if (length4 == 0) {
    length4 = length / 2;
    if (angle < std::numbers::pi / 2) length4 -= (d / 2) / std::tan(angle);
  }
}

void VCircSaddle::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Defaults must come before placement, which divides by the tangent of the angle.
  if (!ReadCircFields(filer, version, Fields())) SetDefaultData();
  UpdateJointStructure();
}

void VCircSaddle::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSaddle::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

AcGePoint3d VCircSaddle::GetCenter() { return AcGePoint3d(length4 - length / 2, 0, 0).transformBy(GetMatrix()); }

void VCircSaddle::GetParams(std::vector<double>& params) {
  params = {diameter.GetWidth(), diameter3.GetWidth(), length3, radius, bootAngle, length, length4, angle};
}

bool VCircSaddle::Flip(MvProductTable*) {
  FlipCircMainRun(*this, nullptr);  // connections stay as they are
  return true;
}

bool VCircSaddle::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter", "diameter3"});
  return true;
}

void VCircSaddle::UpdateJointStructure() {
  const double d = diameter.GetWidth();
  const MvJointPList& list = joints;
  // With the 45-degree example the seat lands at 300 - 400 + 100 = 0, the middle of the saddle.
  PlaceCircSeat(list[0u], diameter3, length4 - length / 2 + (d / 2) / std::tan(angle), d);
  PlaceCircBranch(list[1u], diameter3,
                  AcGePoint3d(length3 * std::cos(angle) - (length / 2 - length4), length3 * std::sin(angle), 0), angle,
                  false);
}

void VCircSaddle::Initialize() { MakeCircSaddleJoints(joints); }
