// The rectangular cross tee: a straight run of width h with two branches that leave its
// two side walls opposite each other at right angles on one axis, all four ends of the
// common height a. The first branch (width b) leaves towards -y and reaches m beyond the
// run's wall; the second (width d, at most b) leaves towards +y and reaches l - m - h
// beyond the other wall. The run reaches n beyond each side wall of the first branch.
// It offers no walls for taps and is not insertable.
//
// Local frame: x along the run, z the height; the origin on the run's centre line, on
// the branches' common centre line, at half height.
//
// Named parameters "a", "b", "l", "m", "n", "h", "d". The record after the product part:
// the section item, h, d, l, m, n.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectXTee : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectXTee)

  // Four unplaced flanged joints, every size 0.
  VRectXTee();

  // The run and second branch as wide as the first branch, the legs from the
  // proportions, the second branch as long as the first. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &section; }
  using VProduct::GetParams;
  // [b, a, h, l]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joints 0 and 2 ("a", "h"), joint 1 ("a", "b"), joint 3 ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b, d and h.
  double MaxSideLength() override;

  MvRectDim section;               // height "a", width "b" of the first branch
  double runWidth = 0.0;           // "h", mm
  double secondBranchWidth = 0.0;  // "d", mm
  double length = 0.0;             // "l": between the two branch ends, mm
  double branchLength = 0.0;       // "m": the run's wall to the first branch's end, mm
  double runLength = 0.0;          // "n": the first branch's wall to each run end, mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Four new flanged joints (the product owns them), every size 0, the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 6> Fields();
};
