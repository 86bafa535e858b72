// The rectangular radius tee: a straight main run from which a branch (width h) turns off
// towards +x through a curve of inner radius r, all three ends of the common height a.
// The run may narrow from the inlet (width b) to the outlet (width d); the narrowing is
// taken on the branch side, so the wall opposite the branch (x = -b/2) runs straight
// through. Joint 0 the inlet, 1 the branch, 2 the outlet.
#pragma once

#include "products/rectangular/VRectCurvedRunBase.h"

class VRectRadiusTee : public VRectCurvedRunBase {
  MV_DECLARE_CLASS(VRectRadiusTee)

  // Three unplaced flanged joints, every size 0, the angle a right angle.
  VRectRadiusTee();

  // Joint 0 ("a", "b"), joint 1 ("a", "h"), joint 2 ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

 protected:
  // Three new flanged joints (the product owns them), every member as after
  // construction.
  void Initialize() override;
};
