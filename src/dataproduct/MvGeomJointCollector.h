// Collects copies of a shape's circular and rectangular joints, in joint order. Made on
// the stack for one walk; the copies belong to the collector's list.
#pragma once

#include <vector>

#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomJointLooper.h"

struct MvGeomJointCollector : public MvGeomJointLooper,
                              public MvVisitorImpl<MvGeomDataCircJoint>,
                              public MvVisitorImpl<MvGeomDataRectJoint> {
  using MvGeomJointLooper::Visit;
  bool Visit(const MvGeomDataCircJoint* joint) override;
  bool Visit(const MvGeomDataRectJoint* joint) override;

  std::vector<MvGeomDataObjectPtr> joints;
};
