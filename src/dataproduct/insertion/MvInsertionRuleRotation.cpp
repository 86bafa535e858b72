/*
 * Turns a product about a fixed axis while the user drags an angle. Sample stores each new angle
 * in the jig, and Update applies it to the placement saved at its first call.
 */
#include "dataproduct/insertion/MvInsertionRuleRotation.h"

#include "acge/AcGeMatrix3d.h"
#include "dataproduct/insertion/MvInsertionJig.h"
#include "host/MvAcSystemVariables.h"
#include "product/MvProduct.h"

namespace {
constexpr const char* kRotationPrompt = "\nRotation ... ";
}

MvInsertionRuleRotation::MvInsertionRuleRotation() { prompt = kRotationPrompt; }

MvInsertionRuleRotation::MvInsertionRuleRotation(const AcGePoint3d& p, const AcGeVector3d& d, const AcGeVector3d& r)
    : MvInsertionRule(p, d, r) {
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(p, r, d.crossProduct(r), d);
  SetCurrentUcsNoFollow(ucs);
  prompt = kRotationPrompt;
}

bool MvInsertionRuleRotation::Update(const AcGePoint3d&, MvProduct* product, MvInsertionJig* jig, bool accepted,
                                     bool* done) {
  if (!started) {
    started = true;
    savedPlacement = product->situation;
  }
  AcGeMatrix3d turn;
  turn.setToRotation(jig->lastAngle, direction, position);
  // Each turn starts from the saved placement because lastAngle is absolute: samples of 30 and
  // then 40 degrees leave the product at 40, not 70.
  MvSituation placement = savedPlacement;
  placement.TransformBy(turn);
  product->situation.Set(placement);
  if (accepted && done != nullptr) *done = true;
  return true;
}

AcEdJig::DragStatus MvInsertionRuleRotation::Sample(MvInsertionJig* jig) {
  double angle = 0.0;
  const AcEdJig::DragStatus status = jig->acquireAngle(angle, position);
  // A status other than kNormal leaves lastAngle as it was, so another Update would repeat the
  // previous turn.
  if (status != AcEdJig::kNormal) return status;
  if (angle == jig->lastAngle) return AcEdJig::kNoChange;
  jig->lastAngle = angle;
  return status;
}
