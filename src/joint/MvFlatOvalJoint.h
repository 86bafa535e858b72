// A flat-oval joint: its opening is a height and a width.
#pragma once

#include <string>

#include "filing/MvFlatOvalDim.h"
#include "joint/MvShapeJoint.h"

class MvFlatOvalJoint : public MvShapeJoint<MvFlatOvalDim, 2> {
  MV_DECLARE_CLASS(MvFlatOvalJoint)

  MvFlatOvalJoint() = default;
  // The flange type as text; a plain flat-oval end has none ("N").
  virtual std::string GetFlangeTypeAsString() { return "N"; }
};
