/*
 * Stores a 45-degree tee in four measures, with one diameter for both ends of its main run. The
 * joints are made first and placed from the measures afterwards, both in the measuring constructor
 * and after a read. The placement itself is left to the shared base, and one field list serves
 * reading, writing and exchange.
 */
#include "products/circular/VCircTee45.h"

#include <string>

#include "joint/VCircMale.h"
#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircTee45, "VCircTee45", "VProduct")

VCircTee45::VCircTee45() { VCircTee45::Initialize(); }

VCircTee45::VCircTee45(double diameter1, double diameter3, double length, double length2) {
  // The joints must exist before they can be placed at the end. The parameters hide the members of
  // the same name, hence this-> throughout.
  VCircTee45::Initialize();
  this->length = length;
  this->length2 = length2;
  this->diameter1.Set(diameter1);
  this->diameter3.Set(diameter3);
  VCircTee45::UpdateJointStructure();
}

std::array<MvCircField, 4> VCircTee45::Fields() {
  return {MvCircField::Section("diameter1", diameter1),
          MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length", length),
          MvCircField::Real("length2", length2)};
}

void VCircTee45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircTee45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircTee45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VCircTee45::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), length, diameter3.GetWidth(), length2};
}

bool VCircTee45::GetJointSizeMap(MvJointSizeMap& map) const {
  // Joints 0 and 2 both answer diameter1, as the main run does not change its size.
  AddCircJointSizes(map, {"diameter1", "diameter3", "diameter1"});
  return true;
}

void VCircTee45::UpdateJointStructure() {
  PlaceMainRunAndBranch();
}

void VCircTee45::Initialize() { MakeCircHardJoints<VCircMale>(joints, 3); }
