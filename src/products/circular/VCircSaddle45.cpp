/*
 * Lays out the fixed 45-degree saddle from two diameters and one length. The same field list
 * serves reading, writing and the named exchange, and a read ends by placing both joints. The
 * angle is not stored; the 45-degree helpers supply it.
 */
#include "products/circular/VCircSaddle45.h"

#include <string>

#include "products/circular/MvCircBranchPiece.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSaddle45, "VCircSaddle45", "VProduct")

VCircSaddle45::VCircSaddle45() { VCircSaddle45::Initialize(); }

std::array<MvCircField, 3> VCircSaddle45::Fields() {
  return {MvCircField::Section("diameter", diameter), MvCircField::Section("diameter3", diameter3),
          MvCircField::Real("length3", length3)};
}

void VCircSaddle45::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // No field names a first record version, so no defaults are filled in here, unlike in
  // VCircSaddle.
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircSaddle45::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSaddle45::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

AcGePoint3d VCircSaddle45::GetCenter() { return Circ45BranchStart(diameter).transformBy(GetMatrix()); }

void VCircSaddle45::GetParams(std::vector<double>& params) {
  params = {diameter.GetWidth(), diameter3.GetWidth(), length3};
}

bool VCircSaddle45::Flip(MvProductTable*) {
  FlipCircMainRun(*this, nullptr);  // connections stay as they are
  return true;
}

bool VCircSaddle45::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, {"diameter", "diameter3"});
  return true;
}

void VCircSaddle45::UpdateJointStructure() {
  const MvJointPList& list = joints;
  PlaceCircSeat(list[0u], diameter, 0.0, diameter.GetWidth());
  // For a duct of 200 and length3 of 300, the branch starts at x = -100 and its joint lies near
  // (112, 212).
  PlaceCirc45Branch(list[1u], diameter, diameter3, length3, false);
}

void VCircSaddle45::Initialize() { MakeCircSaddleJoints(joints); }
