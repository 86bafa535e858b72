// What the cleaning and the inspection hatch share, as a C++ base of both (not a
// registered class: each registers under VProduct): a rectangular frame of a width and a
// height standing a length (its depth) out from a duct wall, seated on the wall by one
// grasping joint, and one record (the section item, then the length).
//
// Local frame: x along the depth; the joint on the duct wall lies at x = -length/2 and
// faces -x. The joint's section is the hatch's turned a quarter: its height is the
// hatch's width and its width the hatch's height.
#pragma once

#include <array>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

class VRectHatchBase : public VProduct {
 public:
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  // The joint on the duct wall, world coordinates.
  AcGePoint3d GetCenter() override;
  using VProduct::GetParams;
  // [height, width, length]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Width, height and length all above 0.
  bool GeometryOK() override;
  // Places joint 0, when it is a rectangular joint of any kind.
  void UpdateJointStructure() override;
  // The larger of width and height.
  double MaxSideLength() override;

  MvRectDim dimension;  // the hatch's height and width
  double length = 0.0;  // depth from the joint, mm

 protected:
  // The depth of a hatch made from its sizes (mm, in the user's unit).
  static constexpr double kHatchDepth = 80.0;

  // One unplaced grasping joint, every size 0.
  VRectHatchBase();
  // A hatch of that height and width and the default depth, its joint placed.
  VRectHatchBase(double height, double width);

  // The class's names for the width, the height and the length.
  struct Names {
    const char* width;
    const char* height;
    const char* length;
  };
  void ExchangeAs(ExchangeMap* map, const Names& names);
  // One new grasping joint (the product owns it), the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 2> Fields();
};
