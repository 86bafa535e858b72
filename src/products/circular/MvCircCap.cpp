/*
 * Builds, files and places the joints of a circular cap from its diameter, length and joint type.
 * Initialize makes the joints and UpdateJointStructure then places them, so a change of measure
 * needs the second step again.
 */
#include "products/circular/MvCircCap.h"

#include "product/MvCircStraightPiece.h"

MvCircCap::MvCircCap(int typeFromVersion, JointType oldType) : typeFromVersion(typeFromVersion), oldType(oldType) {
  MvCircCap::Initialize();
}

// The initialiser list sets jointType before Initialize reads it to make the joints.
MvCircCap::MvCircCap(int typeFromVersion, JointType oldType, double diameter, double length, JointType type)
    : length(length), jointType(type), typeFromVersion(typeFromVersion), oldType(oldType) {
  this->diameter.Set(diameter);
  MvCircCap::Initialize();
  MvCircCap::UpdateJointStructure();
}

// Reading, writing and exchange all go through this one list, so they can't drift apart.
std::array<MvCircField, 3> MvCircCap::Fields() {
  return {MvCircField::Section("diameter1", diameter), MvCircField::Real("length", length),
          MvCircField::Int(jointType, typeFromVersion)};
}

void MvCircCap::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // When the fields can't be read, jointType falls back to oldType. This must come before the
  // joints are renewed with that type, and placing comes last so that it reaches the renewed
  // joints.
  if (!ReadCircFields(filer, version, Fields())) jointType = oldType;
  RenewOldCircJoints(joints, version, MakeCircCapJoint, jointType);
  UpdateJointStructure();
}

void MvCircCap::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircCap::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircCap::GetParams(std::vector<double>& params) { params = {diameter.GetWidth(), length}; }

bool MvCircCap::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter1", 1);
  return true;
}

void MvCircCap::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, length / 2); }

void MvCircCap::Initialize() { MakeCircCapJoint(joints, jointType); }
