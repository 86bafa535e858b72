// A flow point on a rectangular duct.
#pragma once

#include "products/terminal/VFlowPoint.h"

class VRectFlowPoint : public VFlowPoint {
  MV_DECLARE_CLASS(VRectFlowPoint)

  VRectFlowPoint() = default;
};
