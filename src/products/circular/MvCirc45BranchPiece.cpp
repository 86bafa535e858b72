/*
 * Places and flips the shared main run and branch through the helpers of MvCircBranchPiece,
 * passing diameter1 as both inlet and outlet, so joints 0 and 2 have the same size.
 */
#include "products/circular/MvCirc45BranchPiece.h"

#include <utility>

#include "products/circular/MvCircBranchPiece.h"

AcGePoint3d MvCirc45BranchPiece::GetCenter() { return Circ45BranchStart(diameter1).transformBy(GetMatrix()); }

void MvCirc45BranchPiece::GetInsertJointIndices(int& first, int& second) {
  first = 0;
  second = 2;
}

bool MvCirc45BranchPiece::Flip(MvProductTable* table) {
  FlipCircMainRun(*this, table);
  return true;
}

void MvCirc45BranchPiece::PlaceMainRunAndBranch() {
  PlaceCircMainRun(joints, diameter1, diameter1, length);
  PlaceCirc45Branch(std::as_const(joints)[1u], diameter1, diameter3, length2, false);
}
