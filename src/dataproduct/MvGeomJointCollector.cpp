/*
 * Adds a copy of each visited joint to the list, not the shape's own object.
 */
#include "dataproduct/MvGeomJointCollector.h"

bool MvGeomJointCollector::Visit(const MvGeomDataCircJoint* joint) {
  joints.emplace_back(joint->Copy());
  return true;
}

bool MvGeomJointCollector::Visit(const MvGeomDataRectJoint* joint) {
  joints.emplace_back(joint->Copy());
  return true;
}
