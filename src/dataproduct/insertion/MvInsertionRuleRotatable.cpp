/*
 * Seats the product in the insert point's frame, then lets it follow the cursor, and hands the
 * confirmed point to a rotation rule.
 */
#include "dataproduct/insertion/MvInsertionRuleRotatable.h"

#include "acge/AcGeMatrix3d.h"
#include "dataproduct/insertion/MvInsertionJig.h"
#include "dataproduct/insertion/MvInsertionRuleRotation.h"
#include "host/MvAcEntity.h"
#include "product/MvProduct.h"

bool MvInsertionRuleRotatable::Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig*, bool accepted,
                                      bool*) {
  MvSituation placement = product->situation;
  // Only the offset from position counts: position (10,0,0) and point (15,0,0) give the origin
  // (5,0,0).
  placement.origin = AcGePoint3d::kOrigin + (point - position);
  product->situation.Set(placement);
  if (accepted) nextRule = std::make_shared<MvInsertionRuleRotation>(point, direction, rotation);
  return true;
}

void MvInsertionRuleRotatable::Prepare(bool* cancelled, MvInsertionJig* jig) {
  MvInsertionRule::Prepare(cancelled, jig);
  MvAcEntity* entity = MvAcEntity::cast(jig->entity());
  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (product == nullptr) return;
  AcGeMatrix3d frame;
  // The y axis is z cross x, which keeps the frame right-handed.
  frame.setCoordSystem(position, rotation, direction.crossProduct(rotation), direction);
  product->situation.TransformBy(frame);
}
