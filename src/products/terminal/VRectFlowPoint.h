// A flow point on a rectangular duct end: a flanged joint of the duct's section and the
// box drawn 50 mm larger; every joint update takes the box sizes from the section.
//
// Named parameters: "width", "height" and "length".
#pragma once

#include "filing/MvRectDim.h"
#include "products/terminal/MvBoxFlowPoint.h"

class MvRectJoint;
class VRectFlanged;

class VRectFlowPoint : public MvBoxFlowPoint<MvRectDim, VRectFlanged, MvRectJoint, true> {
  MV_DECLARE_CLASS(VRectFlowPoint)

  VRectFlowPoint() = default;
  // Declares flow (l/s) and pressure loss (Pa) and places the joint.
  VRectFlowPoint(double width, double height, double flow, double pressureLoss)
      : MvBoxFlowPoint(width, height, flow, pressureLoss) {}
};
