// The insertion rule that puts the product's centre on the cursor and, at the confirmed
// point, asks for a world axis to turn the product about.
#pragma once

#include "dataproduct/insertion/MvInsertionRule.h"

struct MvInsertionRuleCenterRotate : public MvInsertionRule {
  MvInsertionRuleCenterRotate() = default;

  // Moves the product's centre to the point. A confirmed point asks "X Y Z": X, Y or Z
  // (any case) chains a rotation rule about that world axis through the point; any
  // other answer (ENTER, a cancel) sets *done. Always true.
  bool Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig* jig, bool accepted, bool* done) override;
};
