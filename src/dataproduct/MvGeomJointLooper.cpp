/*
 * Sends the visitor through a shape's children, ignoring their results, so no child ends the walk
 * early.
 */
#include "dataproduct/MvGeomJointLooper.h"

bool MvGeomJointLooper::Visit(const MvGeomDataShape* shape) {
  for (const MvGeomDataObjectPtr& child : shape->children) {
    if (child) child->AcceptVisitor(this);
  }
  return true;
}
