// The rectangular end cap: closes a duct end of width a and height b with a flat face
// the depth beyond its one flanged joint. The face is a wall that takes taps.
//
// Local frame: the face is centred on the origin with its outward normal along +x; the
// joint lies at x = -depth, facing -x.
//
// Named parameters "a" width and "b" height. The record after the product part: the
// section item, the depth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectEndCap : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectEndCap)

  // One unplaced flanged joint, every size 0.
  VRectEndCap();
  // Places the joint; no defaults are applied.
  VRectEndCap(double height, double width, double depth);

  // The depth from the proportions table, on every call. Does not place the joint.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  // The centre of the face, world coordinates.
  AcGePoint3d GetCenter() override { return situation.origin; }
  using VProduct::GetParams;
  // [b, a, depth]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Width, height and depth all above 0.
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joint 0 the pair ("b", "a"), and the same for a joint 1 that the cap does not have:
  // callers read joint 0's.
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The larger of width and height.
  double MaxSideLength() override;
  // The face grown by t on every edge.
  double Area(double t) override;
  // The face: first axis +y along the width, second +z along the height.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;

  MvRectDim dimension;  // height "b", width "a"
  double depth = 0.0;   // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // One new flanged joint (the product owns it), the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 2> Fields();
};
