// The insertion rule that turns the product about an axis with the sampled angle: every
// update turns the placement the product had at the first update, by the last angle,
// about direction through position (world coordinates).
#pragma once

#include "dataproduct/insertion/MvInsertionRule.h"
#include "util/MvSituation.h"

struct MvInsertionRuleRotation : public MvInsertionRule {
  // The base part zero; the user coordinate system is left alone.
  MvInsertionRuleRotation();
  // Turning about d through p from r: also makes the drawing's current user coordinate
  // system the one of origin p, x axis r and z axis d (with UCSFOLLOW held off), so
  // that angles are shown in the plane of the turn. Nothing sets it back.
  MvInsertionRuleRotation(const AcGePoint3d& p, const AcGeVector3d& d, const AcGeVector3d& r);

  // Turns savedPlacement by the jig's lastAngle; a confirmed angle sets *done. True.
  bool Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig* jig, bool accepted, bool* done) override;
  // Acquires an angle about position into the jig's lastAngle; kNoChange for exactly
  // the last angle again (lastAngle then stays), else the host's status.
  AcEdJig::DragStatus Sample(MvInsertionJig* jig) override;

  bool started = false;
  MvSituation savedPlacement;
};
