// The insertion rule of one joint of the product's shape: it moves nothing itself; the
// caller reads jointIndex (the joint's position in the product's joint list).
#pragma once

#include "dataproduct/insertion/MvInsertionRule.h"

struct MvInsertionRuleJoint : public MvInsertionRule {
  explicit MvInsertionRuleJoint(int jointIndex) : jointIndex(jointIndex) {
    prompt = "\nJoint insertion point... (Hint: Press <ENTER> to switch point)";
  }

  // False: the product does not change.
  bool Update(const AcGePoint3d&, MvProduct*, MvInsertionJig*, bool, bool*) override { return false; }

  int jointIndex = 0;
};
