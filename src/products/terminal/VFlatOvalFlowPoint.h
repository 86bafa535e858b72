// A flow point on a flat-oval duct end: a male joint of the duct's section and the box
// drawn 50 mm larger than its own box sizes, which only the value constructor and
// reading set: a new section changes the joint, not the drawn box.
//
// Named parameters: "width", "height" and "length".
#pragma once

#include "filing/MvFlatOvalDim.h"
#include "products/terminal/MvBoxFlowPoint.h"

class MvFlatOvalJoint;
class VFlatOvalMale;

class VFlatOvalFlowPoint : public MvBoxFlowPoint<MvFlatOvalDim, VFlatOvalMale, MvFlatOvalJoint, false> {
  MV_DECLARE_CLASS(VFlatOvalFlowPoint)

  VFlatOvalFlowPoint() = default;
  // Declares flow (l/s) and pressure loss (Pa) and places the joint.
  VFlatOvalFlowPoint(double width, double height, double flow, double pressureLoss)
      : MvBoxFlowPoint(width, height, flow, pressureLoss) {}
};
