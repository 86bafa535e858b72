// What the radius tees and the dovetails share, as a C++ base of them (not a registered
// class: each registers under VRectSideProduct): an inlet of section a × b, a straight
// of length m from the inlet end to where its branches turn off through curves of inner
// radius r, each branch h wide with its end r beyond the inlet's side wall, and the
// branch angle (radians, filed but no named parameter). None offers walls for taps or
// can be inserted.
//
// Local frame: y from the inlet through the split, the branch ends on the x axis, z the
// height; the origin on the branches' common centre line (y = 0), on the inlet's centre
// line (x = 0), at half height.
//
// The article text is the product code and b, a, h, the angle as stored (radians: a
// right angle gives 2), r and m. The body builder reads "m", "b", "a" and "l".
#pragma once

#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectCurvedBranchBase : public VRectSideProduct {
 public:
  // The inlet straight m.
  double GetLength() override { return inletLength; }
  MvDimension* GetDimension() override { return &section; }
  using VProduct::GetParams;
  // [b, a, h, angle, r, m]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  std::string GetDimensionName() override;

  MvRectDim section;          // height "a", width "b", at the inlet
  double branchWidth = 0.0;   // "h", mm
  double inletLength = 0.0;   // "m", mm
  double angle = 1.5707963267948966;  // radians
  double radius = 0.0;        // "r", mm

 protected:
  // Every member of this base as after construction, the series "Rect".
  void ResetBranchMembers();
  // The branch as wide as the inlet, no negative straight, and the proportions' radius
  // (in "PT" 150 where portugueseRadius) for none.
  void DefaultBranch(bool portugueseRadius);
  // The rules of this base's members: a, b and h positive, the angle and r positive,
  // m not negative.
  bool BranchOK() const;
  // The inlet joint at the index: a × b at (0, -m - r - h/2, 0) facing -y.
  void PlaceInlet(int index);
  // A branch joint at the index: a × h at (side · (b/2 + r), 0, 0) facing side · x, for
  // side +1 or -1.
  void PlaceBranch(int index, double side);
};
