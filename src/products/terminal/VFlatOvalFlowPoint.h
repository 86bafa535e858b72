// A flow point on a flat-oval duct.
#pragma once

#include "products/terminal/VFlowPoint.h"

class VFlatOvalFlowPoint : public VFlowPoint {
  MV_DECLARE_CLASS(VFlatOvalFlowPoint)

  VFlatOvalFlowPoint() = default;
};
