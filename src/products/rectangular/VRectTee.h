// The rectangular tee: a straight main run with one branch that leaves a side wall of the
// run at a right angle, all three ends of the common height a. The run may narrow from
// the inlet (width b) to the outlet (width d); the narrowing is taken on the branch side,
// so the back wall runs straight through. The two corners between branch and run have
// the inner radius r. The back wall and the top and bottom faces carry taps; the tee can
// be inserted into a straight run (joints 0 and 2).
//
// Local frame: x along the run from the inlet to the outlet, the branch leaving towards
// -y, the back wall at y = b/2, z the height. The origin lies on the branch's centre line
// (x = 0), on the inlet's centre line (y = 0), at half height.
//
// Named parameters "a", "b", "d", "h", "l", "m", "n", "r", and "e" (the outlet's shift
// towards +y) only for the offset-outlet tee in "DE", "BE", "RO" and "BG". The record
// after the product part: the section item, h, d, n, l, m, r (read from version 15 on),
// e (read from version 408 on).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectTee : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectTee)

  // Three unplaced flanged joints, every size 0.
  VRectTee();
  // The section a × b and the lengths, r and e 0; places the joints. No defaults are
  // applied.
  VRectTee(double b, double h, double d, double a, double n, double l, double m);

  // The country's radius and straights, the missing sizes, and every straight long
  // enough for its joint's flange. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  MvDimension* GetDimension() override { return &section; }
  // The two main ends.
  void GetInsertJointIndices(int& first, int& second) override;
  using VProduct::GetParams;
  // [b, h, d, a, n, l - h - n, m, r]: the body is built from them (with "e").
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joint 0 ("a", "b"), joint 1 ("a", "h"), joint 2 ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b, d and h.
  double MaxSideLength() override;
  // The surface (mm²); outside "DE", "BE", "RO" and "BG" every section grown by t on
  // each side.
  double Area(double t) override;
  // The back wall and the top and bottom faces over the inlet part, the branch and the
  // outlet part; they do not follow e.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;

  MvRectDim section;           // height "a", width "b", at the inlet
  double branchWidth = 0.0;    // "h", mm
  double outletWidth = 0.0;    // "d", mm
  double inletLength = 0.0;    // "n": inlet end to the branch's upstream side, mm
  double length = 0.0;         // "l": inlet end to outlet end, mm
  double branchLength = 0.0;   // "m": outlet's branch-side wall to the branch end, mm
  double radius = 0.0;         // "r", mm
  double outletOffset = 0.0;   // "e", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Three new flanged joints (the product owns them), every size 0, the series "Rect".
  void Initialize() override;

 private:
  // Whether the tee publishes "e": the offset-outlet tee in "DE", "BE", "RO" and "BG".
  bool HasOutletOffset() const;
  // Each straight at least its flanged joint's in/out length; one that is not positive
  // takes the minimum s.
  void FitStraightsToFlanges(const std::string& country, double s, std::array<double, 3>& straights);
  bool DinGeometryOK();
  std::array<MvRectField, 6> Fields();
};
