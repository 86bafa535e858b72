// The rectangular dovetail: a rectangular inlet (width b) split into two equal branches
// (width h) that turn off to opposite sides through curves of inner radius r, all ends of
// the common height a. Joint 0 the branch towards -x, 1 the inlet, 2 the branch towards
// +x.
//
// Named parameters "a", "b", "m", "h", "r". The record after the product part: the
// section item, h, the angle, r, m.
#pragma once

#include <array>

#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectCurvedBranchBase.h"

class VRectDovetail : public VRectCurvedBranchBase {
  MV_DECLARE_CLASS(VRectDovetail)

  // Three unplaced flanged joints, every size 0, the angle a right angle.
  VRectDovetail();

  // The branches as wide as the inlet and the radius of the country (150 in "PT") or
  // the proportions. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The branches have no rule against the inlet.
  bool GeometryOK() override { return BranchOK(); }
  // Joints 0 and 2 ("a", "h"), joint 1 ("a", "b").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The larger of a and b: the branch width does not count.
  double MaxSideLength() override;

 protected:
  void Exchange(ExchangeMap* map) override;
  // Three new flanged joints (the product owns them), every member as after
  // construction.
  void Initialize() override;

 private:
  std::array<MvRectField, 5> Fields();
};
