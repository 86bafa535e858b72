// The insertion rule that sets the product into an existing straight: Prepare lets the
// user pick the straight and hands over to an MvInsertionRuleBreak, which does the
// dragging.
#pragma once

#include "dataproduct/insertion/MvInsertionRule.h"

struct MvInsertionRuleBreakable : public MvInsertionRule {
  MvInsertionRuleBreakable() = default;

  // False: the product does not change.
  bool Update(const AcGePoint3d&, MvProduct*, MvInsertionJig*, bool, bool*) override { return false; }
  // Asks for the straight with "\nSelect straight to break up..." and chains a break
  // rule on a copy of the picked product (any product, straight or not). Cancels, with
  // no follow-on rule, when nothing is picked, the picked entity has no product or the
  // product cannot be copied.
  void Prepare(bool* cancelled, MvInsertionJig* jig) override;
};
