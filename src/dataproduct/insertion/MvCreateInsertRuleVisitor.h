// Turns a shape's joints and insert points into insertion rules, appended to the
// caller's list in child order: a joint rule per circular or rectangular joint (numbered
// in the joint order), a rotatable or plain rule per insert point (as it allows
// rotation). Made on the stack for one walk; the list is the caller's and never cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/insertion/MvInsertionRule.h"
#include "object/MvVisitor.h"
#include "object/MvVisitorImpl.h"

struct MvCreateInsertRuleVisitor : public MvVisitor,
                                   public MvVisitorImpl<MvGeomDataShape>,
                                   public MvVisitorImpl<MvGeomDataCircJoint>,
                                   public MvVisitorImpl<MvGeomDataRectJoint>,
                                   public MvVisitorImpl<MvGeomDataInsertPoint> {
  // rules: not owned; must outlive the walk.
  explicit MvCreateInsertRuleVisitor(std::vector<MvInsertionRulePtr>* rules) : rules(rules) {}

  bool Visit(const MvGeomDataShape* shape) override;
  bool Visit(const MvGeomDataCircJoint*) override { return AddJointRule(); }
  bool Visit(const MvGeomDataRectJoint*) override { return AddJointRule(); }
  bool Visit(const MvGeomDataInsertPoint* point) override;

  std::vector<MvInsertionRulePtr>* rules;
  std::int64_t jointCounter = 0;

 private:
  bool AddJointRule();
};

// The rules of a shape: a break-up rule with withBreak, a centre-rotate rule when the
// shape asks for the centre jig, then the rules of its joints and insert points; appended
// to the caller's list. The dynamic-geometry products' rule maker.
void MvMakeInsertRules(const MvGeomDataShape& shape, bool withBreak, std::vector<MvInsertionRulePtr>& rules);
