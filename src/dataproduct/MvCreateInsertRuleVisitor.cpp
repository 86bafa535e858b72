/*
 * Walks a shape's children and appends one insertion rule per insert point, rotatable or plain, to
 * the list behind rules, which must be set before the visit.
 */
#include "dataproduct/MvCreateInsertRuleVisitor.h"

#include "dataproduct/MvInsertionRuleJoint.h"
#include "dataproduct/MvInsertionRuleRotatable.h"

bool MvCreateInsertRuleVisitor::Visit(const MvGeomDataShape* shape) {
  for (const MvGeomDataObjectPtr& child : shape->children) {
    if (child) child->AcceptVisitor(this);
  }
  return true;
}

bool MvCreateInsertRuleVisitor::Visit(const MvGeomDataInsertPoint* point) {
  if (point->AllowRotate) {
    rules->push_back(std::make_shared<MvInsertionRuleRotatable>(point->Position, point->Direction, point->Rotation));
  } else {
    rules->push_back(std::make_shared<MvInsertionRule>(point->Position, point->Direction, point->Rotation));
  }
  return true;
}

bool MvCreateInsertRuleVisitor::AddJointRule() {
  // The rule takes the counter's value before the increment, so successive joint rules get
  // consecutive numbers.
  rules->push_back(std::make_shared<MvInsertionRuleJoint>(static_cast<int>(jointCounter)));
  ++jointCounter;
  return true;
}
