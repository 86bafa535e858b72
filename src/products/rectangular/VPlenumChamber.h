// A closed rectangular chamber: a section (height, width) and a length, built as the
// straight duct (VRectStraightBase) but with two end joints that nothing may connect to.
// Branches reach it only as taps, on any of its six faces; stretching and tap moves see
// the long walls only, so a chamber with a tap on an end face cannot be stretched and
// such a tap moves the whole chamber. Its article text is "BOX" and the sizes.
//
// Named parameters "a" width, "b" height, "l" length; the record after the product part
// is the section item and the length.
#pragma once

#include <string>

#include "products/rectangular/VRectStraightBase.h"

class VPlenumChamber : public VRectStraightBase {
  MV_DECLARE_CLASS(VPlenumChamber)

  // Joints not placed, all sizes 0.
  VPlenumChamber();
  // Places the joints; no defaults are applied.
  VPlenumChamber(double height, double width, double length);

  // Both ends the pair ("a", "b").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // The closed surface, every face grown by t.
  double Area(double t) override;
  std::string GetDimensionName() override;

 protected:
  // Two new unconnectable joints (the product owns them) and the series "Rect".
  void Initialize() override;
  // The long walls, then the end faces at the start and at the far end.
  void GetLocalSides(std::vector<MvRectSide>& sides) override;
  std::string DefaultProductCode() const override { return "BOX"; }
  bool ChecksTapsOnStretch() const override { return true; }
};
