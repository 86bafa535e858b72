// The rectangular dovetail cross: a dovetail (VRectDovetail) with a through outlet of
// width d (at most b) opposite the inlet, centred on it, l from the inlet end. Joint 0
// the branch towards -x, 1 the inlet, 2 the branch towards +x, 3 the outlet.
#pragma once

#include "products/rectangular/VRectCurvedRunBase.h"

class VRectDovetailX : public VRectCurvedRunBase {
  MV_DECLARE_CLASS(VRectDovetailX)

  // Four unplaced flanged joints, every size 0, the angle a right angle.
  VRectDovetailX();

  // Joints 0 and 2 ("a", "h"), joint 1 ("a", "b"), joint 3 ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

 protected:
  // Four new flanged joints (the product owns them), every member as after construction.
  void Initialize() override;
  bool TakesPortugueseRadius() const override { return true; }
};
