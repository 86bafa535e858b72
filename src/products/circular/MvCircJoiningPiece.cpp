/*
 * Carries one diameter and a length between the record, the named parameters and two equal end
 * joints. The end maker and the parameter name given by the subclass are the only things that vary
 * here.
 */
#include "products/circular/MvCircJoiningPiece.h"

#include "joint/MvCircJoint.h"
#include "product/MvCircStraightPiece.h"

MvCircJoiningPiece::MvCircJoiningPiece(EndMaker newEnd, const char* diameterName)
    : newEnd(newEnd), diameterName(diameterName) {
  // Makes the joints without placing them, since the diameter and the length are not known yet.
  MvCircJoiningPiece::Initialize();
}

MvCircJoiningPiece::MvCircJoiningPiece(EndMaker newEnd, const char* diameterName, double diameter, double length)
    : length(length), newEnd(newEnd), diameterName(diameterName) {
  this->diameter.Set(diameter);
  // The joints have to exist before the next call can place them.
  MvCircJoiningPiece::Initialize();
  MvCircJoiningPiece::UpdateJointStructure();
}

std::array<MvCircField, 2> MvCircJoiningPiece::Fields() {
  // The entries point into this object, so the list is built afresh for each use and not kept.
  return {MvCircField::Section(diameterName, diameter), MvCircField::Real("length", length)};
}

void MvCircJoiningPiece::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void MvCircJoiningPiece::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircJoiningPiece::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircJoiningPiece::GetParams(std::vector<double>& params) { params = {diameter.GetWidth(), length}; }

bool MvCircJoiningPiece::GetJointSizeMap(MvJointSizeMap& map) const {
  // Uses the same name as Fields, so the joint sizes refer to the parameter that is published.
  AddCircJointSizes(map, diameterName, 2);
  return true;
}

void MvCircJoiningPiece::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, length / 2); }

void MvCircJoiningPiece::Initialize() { MakeCircEnds(joints, newEnd); }
