// A circular cleaning straight: a short straight piece with a cleaning opening and male
// ends, inserted into a run. It reports no length of its own (GetLength 0): it is
// inserted, not stretched.
//
// Named parameters and record fields: "diameter1" and "length".
#pragma once

#include "products/circular/MvCircJoiningPiece.h"

class VCircCleanStraight : public MvCircJoiningPiece {
  MV_DECLARE_CLASS(VCircCleanStraight)

  VCircCleanStraight();
  // Sets both measures and places the joints; no defaults are applied.
  VCircCleanStraight(double diameter, double length);

  bool IsInsertable() override { return true; }
  double GetLength() override { return VProduct::GetLength(); }
};
