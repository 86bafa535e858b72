// A flow point on a circular duct.
#pragma once

#include "products/terminal/VFlowPoint.h"

class VCircFlowPoint : public VFlowPoint {
  MV_DECLARE_CLASS(VCircFlowPoint)

  VCircFlowPoint() = default;
};
