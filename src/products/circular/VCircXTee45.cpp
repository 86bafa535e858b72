/*
 * Stores a 45-degree cross in five measures. The shared base places the main run and the first
 * branch, and this class adds the mirrored second branch. Joints are made once and then placed
 * from the measures, after a read as well as in the measuring constructor. One field list serves
 * reading, writing and exchange.
 */
#include "products/circular/VCircXTee45.h"

#include <string>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircXTee45, "VCircXTee45", "VProduct")

VCircXTee45::VCircXTee45() { VCircXTee45::Initialize(); }

VCircXTee45::VCircXTee45(double diameter1, double diameter3, double diameter4, double length, double length2) {
  // Four joints must exist before the placement below, which reaches for index 3.
  VCircXTee45::Initialize();
  this->length = length;
  this->length2 = length2;
  this->diameter1.Set(diameter1);
  this->diameter3.Set(diameter3);
  this->diameter4.Set(diameter4);
  VCircXTee45::UpdateJointStructure();
}

std::array<MvCircField, 5> VCircXTee45::Fields() {
  // The three sections come before the lengths in the record, while GetParams puts the length
  // second; the two orders are not interchangeable.
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter3", diameter3),
          MvCircField::Section("diameter4", diameter4), MvCircField::Real("length", length),
          MvCircField::Real("length2", length2)};
}

void VCircXTee45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircXTee45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircXTee45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircXTee45::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), length, diameter3.GetWidth(), diameter4.GetWidth(), length2};
}

bool VCircXTee45::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter1", "diameter3", "diameter1", "diameter4"});
  return true;
}

void VCircXTee45::UpdateJointStructure() {
  PlaceMainRunAndBranch();
  // The base has dealt with joints 0 to 2. The second branch uses the same length2 and inlet
  // diameter as the first, and the last argument mirrors it.
  PlaceCirc45Branch(std::as_const(joints)[3u], diameter1, diameter4, length2, true);
}

void VCircXTee45::Initialize() { MakeCircHardJoints<VCircMale>(joints, 4); }
