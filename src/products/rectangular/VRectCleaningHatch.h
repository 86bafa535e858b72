// The cleaning hatch on a rectangular duct wall (see VRectHatchBase). Named parameters
// "a" width, "d" height, "l" length; its article text never shows the length and in
// Denmark ends with "T1".
#pragma once

#include <string>

#include "products/rectangular/RectHatchBase.h"

class VRectCleaningHatch : public VRectHatchBase {
  MV_DECLARE_CLASS(VRectCleaningHatch)

  // One unplaced grasping joint, every size 0.
  VRectCleaningHatch() = default;
  VRectCleaningHatch(double height, double width) : VRectHatchBase(height, width) {}

  std::string GetDimensionName() override;

 protected:
  void Exchange(ExchangeMap* map) override { ExchangeAs(map, {"a", "d", "l"}); }
};
