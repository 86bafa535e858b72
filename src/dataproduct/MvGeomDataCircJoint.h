// A shape-tree element: a circular joint.
#pragma once

#include "dataproduct/MvGeomDataJointBase.h"

class MvGeomDataCircJoint : public MvGeomDataJointBase {
  MV_DECLARE_CLASS(MvGeomDataCircJoint)

  MvGeomDataCircJoint() = default;
};
