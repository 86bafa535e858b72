// The inspection hatch on a rectangular duct wall (see VRectHatchBase). Named parameters
// "width", "height", "length"; its article text shows the length outside Denmark.
#pragma once

#include <string>

#include "products/rectangular/RectHatchBase.h"

class VRectInspectionHatch : public VRectHatchBase {
  MV_DECLARE_CLASS(VRectInspectionHatch)

  // One unplaced grasping joint, every size 0.
  VRectInspectionHatch() = default;
  VRectInspectionHatch(double height, double width) : VRectHatchBase(height, width) {}

  std::string GetDimensionName() override;

 protected:
  void Exchange(ExchangeMap* map) override { ExchangeAs(map, {"width", "height", "length"}); }
};
