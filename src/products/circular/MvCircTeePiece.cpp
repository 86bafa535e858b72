/*
 * Works out the branch point and the branch joint from the lengths and angle, with the main run's
 * middle as local origin.
 */
#include "products/circular/MvCircTeePiece.h"

#include <cmath>

AcGePoint3d MvCircTeePiece::GetCenter() {
  return AcGePoint3d(length4 - length / 2, 0, 0).transformBy(GetMatrix());
}

void MvCircTeePiece::GetInsertJointIndices(int& first, int& second) {
  first = 0;
  second = 2;
}

AcGePoint3d MvCircTeePiece::BranchJointPosition(double lift, bool mirrored) const {
  const double y = length3 * std::sin(angle);
  return AcGePoint3d(length4 - length / 2 + length3 * std::cos(angle), mirrored ? -y : y, lift);
}
