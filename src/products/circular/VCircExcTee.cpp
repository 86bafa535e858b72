/*
 * Lifts the branch of the inherited tee: diameter1 300 and diameter3 100 give 150 - 50 = 100.
 */
#include "products/circular/VCircExcTee.h"

#include "products/circular/MvCircBranchPiece.h"

MV_DEFINE_CLASS(VCircExcTee, "VCircExcTee", "VCircTee")

bool VCircExcTee::Flip(MvProductTable* table) {
  FlipCircMainRun(*this, table);
  return true;
}

void VCircExcTee::UpdateJointStructure() { PlaceJoints(diameter1.GetWidth() / 2 - diameter3.GetWidth() / 2); }
