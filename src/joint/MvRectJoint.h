// A rectangular joint: its opening is a height and a width.
#pragma once

#include <string>

#include "filing/MvRectDim.h"
#include "joint/MvShapeJoint.h"

class MvRectJoint : public MvShapeJoint<MvRectDim, 2> {
  MV_DECLARE_CLASS(MvRectJoint)

  MvRectJoint() = default;
  virtual double GetHeight() { return dimension.GetHeight(); }
};
