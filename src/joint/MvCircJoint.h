// A circular joint: its opening is a diameter.
#pragma once

#include <string>

#include "filing/MvCircDim.h"
#include "joint/MvShapeJoint.h"

class MvCircJoint : public MvShapeJoint<MvCircDim, 0> {
  MV_DECLARE_CLASS(MvCircJoint)

  MvCircJoint() = default;
};
