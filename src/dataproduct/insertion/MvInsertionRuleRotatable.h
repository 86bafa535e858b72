// The insertion rule of an insert point that lets the user turn the product: the insert
// point follows the cursor, and the confirmed point hands over to a rotation about the
// insert point's direction.
#pragma once

#include "dataproduct/insertion/MvInsertionRule.h"

struct MvInsertionRuleRotatable : public MvInsertionRule {
  using MvInsertionRule::MvInsertionRule;

  // The product's origin goes to the point less position (the axes stay); a confirmed
  // point chains a rotation rule from (point, direction, rotation). Always true.
  bool Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig* jig, bool accepted, bool* done) override;
  // Turns the dragged product into the insert point's frame (origin position, x axis
  // rotation, z axis direction); nothing more without product.
  void Prepare(bool* cancelled, MvInsertionJig* jig) override;
};
