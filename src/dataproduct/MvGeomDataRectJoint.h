// A shape-tree element: a rectangular joint.
#pragma once

#include "dataproduct/MvGeomDataJointBase.h"

class MvGeomDataRectJoint : public MvGeomDataJointBase {
  MV_DECLARE_CLASS(MvGeomDataRectJoint)

  MvGeomDataRectJoint() = default;
};
