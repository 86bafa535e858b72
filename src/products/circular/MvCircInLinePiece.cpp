/*
 * Keeps two diameters and a length in step between the record, the named parameters and the
 * joints. The list from Fields serves reading, writing and publishing alike, and the joints are
 * placed from diameter1 and the length.
 */
#include "products/circular/MvCircInLinePiece.h"

#include "joint/MvCircJoint.h"
#include "product/MvCircStraightPiece.h"

MvCircInLinePiece::MvCircInLinePiece(EndMaker newEnd) : newEnd(newEnd) {}

MvCircInLinePiece::MvCircInLinePiece(EndMaker newEnd, double diameter1, double diameter2, double length)
    : length(length), newEnd(newEnd) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
}

std::array<MvCircField, 3> MvCircInLinePiece::Fields() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Real("length", length)};
}

void MvCircInLinePiece::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Comes last because the joint places follow from the values just read.
  UpdateJointStructure();
}

void MvCircInLinePiece::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircInLinePiece::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircInLinePiece::GetParams(std::vector<double>& params) {
  params = {diameter1.GetWidth(), diameter2.GetWidth(), length};
}

// Names diameter1 for both joints; diameter2 sizes neither of them.
bool MvCircInLinePiece::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter1", 2);
  return true;
}

// A length of 600 puts the joints at -300 and +300.
void MvCircInLinePiece::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter1, length / 2); }

void MvCircInLinePiece::Initialize() { MakeCircEnds(joints, newEnd); }
