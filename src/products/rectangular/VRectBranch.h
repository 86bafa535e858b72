// The rectangular branch: a short take-off from the side wall of a rectangular duct to a
// rectangular branch duct. Its two ends share the side a; the end on the duct wall
// (joint 0, a grasping joint) is b wide, the end towards the branch duct (joint 1,
// flanged) d wide, so by default the piece widens towards the main duct. Both ends lie on
// its axis.
//
// Local frame: x along the branch from the wall end (x = -l/2) to the branch end (x =
// l/2); the joints take a as their height.
//
// Named parameters "a", "d" (the section, d as its height), "b", "l". The record after
// the product part: the section item, b, l.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

class VRectBranch : public VProduct {
  MV_DECLARE_CLASS(VRectBranch)

  // An unplaced grasping joint 0 and flanged joint 1, every size 0.
  VRectBranch();
  // Places the joints; no defaults are applied.
  VRectBranch(double d, double a, double b, double l);

  // b from d (in Denmark always d + 100, elsewhere when none is set d + 100 mm in the
  // user's unit), l 100 mm in the user's unit when none is set. Does not place the joints.
  void SetDefaultData() override;
  // A record whose joint 0 is of another kind gets a grasping joint 0 in its place, with
  // the old joint's system type, situation, hard flag, spin and size.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  // Joint 0's position on the duct wall, world coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [d, a, b, l]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // a, d, b and l all above 0.
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // A quarter turn about the branch's own axis: the second axis becomes second × first,
  // a and d swap and b follows so that b - d stays. The table is not used.
  bool Flip(MvProductTable* table) override;
  // Both joints the pair ("a", "d").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The larger of a and d.
  double MaxSideLength() override;
  // The sheet over the slant of the widening: in "DE", "BE", "RO" and "BG" without t,
  // elsewhere with every side grown by t.
  double Area(double t) override;

  MvRectDim dimension;        // height "d", width "a"
  double openingWidth = 0.0;  // "b", mm
  double length = 0.0;        // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new grasping joint 0 and flanged joint 1 (the product owns them), the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 3> Fields();
  // Puts a grasping joint at index 0 unless one is there.
  void MakeJoint0Grasp();
};
