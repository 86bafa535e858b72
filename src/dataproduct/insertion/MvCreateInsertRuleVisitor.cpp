/*
 * Walks a shape's children through the visitor and appends an insertion rule for each joint or
 * insert point it meets. MvMakeInsertRules adds the rules that concern the whole shape first and
 * then starts the walk, so those precede the rules of the children.
 */
#include "dataproduct/insertion/MvCreateInsertRuleVisitor.h"

#include "dataproduct/insertion/MvInsertionRuleBreakable.h"
#include "dataproduct/insertion/MvInsertionRuleCenterRotate.h"
#include "dataproduct/insertion/MvInsertionRuleJoint.h"
#include "dataproduct/insertion/MvInsertionRuleRotatable.h"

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
  // The count before the increment is the rule's index: the first joint gets 0, the second 1.
  // Insert points in between do not advance it.
  rules->push_back(std::make_shared<MvInsertionRuleJoint>(static_cast<int>(jointCounter)));
  ++jointCounter;
  return true;
}

void MvMakeInsertRules(const MvGeomDataShape& shape, bool withBreak, std::vector<MvInsertionRulePtr>& rules) {
  if (withBreak) rules.push_back(std::make_shared<MvInsertionRuleBreakable>());
  if (shape.UseCenterJig()) rules.push_back(std::make_shared<MvInsertionRuleCenterRotate>());
  MvCreateInsertRuleVisitor visitor(&rules);
  shape.AcceptVisitor(&visitor);
}
