/*
 * Carries the plain rule's drag cycle: Sample stores a new point in the jig, Update moves the
 * product's origin to the point it is given, and Commit puts the entity into the database.
 * CommitEntity also serves derived rules that need the position of joint 0, and GetActiveRule
 * follows the links to the rule now in charge.
 */
#include "dataproduct/insertion/MvInsertionRule.h"

#include "dataproduct/insertion/MvInsertionJig.h"
#include "host/MvAcEntity.h"
#include "product/MvProduct.h"

void MvInsertionRule::SetupJig(MvInsertionJig* jig) {
  jig->setUserInputControls(static_cast<AcEdJig::UserInputControls>(
      AcEdJig::kNullResponseAccepted | AcEdJig::kNoZeroResponseAccepted | AcEdJig::kNoNegativeResponseAccepted |
      AcEdJig::kAccept3dCoordinates));
}

bool MvInsertionRule::Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig*, bool, bool*) {
  if (point.isEqualTo(product->situation.origin)) return false;
  MvSituation placement = product->situation;
  placement.origin = point;
  product->situation.Set(placement);
  return true;
}

void MvInsertionRule::Prepare(bool* cancelled, MvInsertionJig*) { *cancelled = false; }

void MvInsertionRule::Commit(MvInsertionJig* jig) {
  CommitEntity(jig, nullptr);
  committed = true;
}

AcDbObjectId MvInsertionRule::CommitEntity(MvInsertionJig* jig, AcGePoint3d* joint0) {
  AcDbEntity* entity = jig->entity();
  if (entity == nullptr) return AcDbObjectId::kNull;
  // An entity that already has an id keeps it, so it is not appended a second time.
  jig->objectId = entity->objectId().isNull() ? jig->append() : entity->objectId();
  if (MvAcEntity* productEntity = MvAcEntity::cast(entity); productEntity != nullptr) {
    productEntity->UpdateHandle();
    MvProduct* product = productEntity->GetProduct();
    // Read while the entity is still open; joint0 keeps the caller's value when there is no
    // product.
    if (joint0 != nullptr && product != nullptr) *joint0 = product->GetGlobalJointPosition(0);
  }
  entity->close();
  return jig->objectId;
}

AcEdJig::DragStatus MvInsertionRule::Sample(MvInsertionJig* jig) {
  AcGePoint3d point;
  const AcEdJig::DragStatus status = jig->acquirePoint(point);
  if (status == AcEdJig::kNormal && point.isEqualTo(jig->lastPoint)) return AcEdJig::kNoChange;
  if (status == AcEdJig::kNormal) jig->lastPoint = point;
  return status;
}

MvInsertionRule* MvInsertionRule::GetActiveRule() {
  // subRule wins when both links are set. The links must not form a loop, or this recursion would
  // not end.
  if (subRule) return subRule->GetActiveRule();
  if (nextRule) return nextRule->GetActiveRule();
  return this;
}
