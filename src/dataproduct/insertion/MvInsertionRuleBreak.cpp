/*
 * Slides a product along a copied straight. Each Update projects the sample onto the straight's
 * axis, picks the target's axes from the side the cursor is on, turns the product, places its drag
 * point and then checks both insert joints against the ends. The steps share targetPlacement: its
 * origin must be set before OrientTarget reads it, and its axes before OrientProduct copies them.
 * Commit stores the entity first, because the rotation and the final check both work through its
 * id.
 */
#include "dataproduct/insertion/MvInsertionRuleBreak.h"

#include <cmath>

#include "acge/AcGeContext.h"
#include "acge/AcGeMatrix3d.h"
#include "dataproduct/insertion/MvInsertionJig.h"
#include "host/MvAcEntity.h"
#include "host/MvAcSelection.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "system/edit/MvAcEntityJigRotate.h"
#include "util/MvGe.h"

MvInsertionRuleBreak::MvInsertionRuleBreak(std::unique_ptr<MvProduct> straightCopy, const AcDbObjectId& straightId)
    : straight(std::move(straightCopy)), straightId(straightId) {
  prompt = "\nInsertion point... (Hint: Press <ENTER> to switch drag point)";
  // The copy must not be null, since both ends are read from it here; later updates use these
  // stored points.
  startPoint = straight->StartPoint();
  endPoint = straight->EndPoint();
}

MvInsertionRuleBreak::~MvInsertionRuleBreak() = default;

void MvInsertionRuleBreak::TakeSide(const AcGePoint3d& q, const AcGePoint3d& start, const AcGeVector3d& near,
                                    const AcGeVector3d& far, const AcGeVector3d& xNear) {
  // Compares q with two probe points 10 from start, and a tie goes to near. With start (0,0,0),
  // near (0,1,0), far (0,-1,0) and q (3,2,0) the distances are about 8.5 and 12.4, so near is
  // taken.
  if (q.distanceTo(MvGe::Polar(start, near, 10)) <= q.distanceTo(MvGe::Polar(start, far, 10))) {
    targetPlacement.xAxis = xNear;
    targetPlacement.yAxis = near;
  } else {
    targetPlacement.xAxis = -xNear;
    targetPlacement.yAxis = far;
  }
}

void MvInsertionRuleBreak::OrientTarget(const AcGePoint3d& point, const AcGePoint3d& q) {
  const AcGePoint3d& a = startPoint;
  const AcGePoint3d& b = endPoint;
  if (VRectStraight::Cast(straight.get()) != nullptr || VFlatOvalStraight::Cast(straight.get()) != nullptr) {
    // The side of the straight's own y axis that the sample lies on.
    const AcGeVector3d v = straight->situation.yAxis;
    // The half turn about Z makes (0,1,0) into (0,-1,0). A y axis along Z is left as it is, so
    // both probes coincide and the tie picks v.
    TakeSide(q, a, v, AcGeVector3d(v).rotateBy(M_PI, AcGeVector3d::kZAxis), a - b);
  } else if (VCircStraight::Cast(straight.get()) != nullptr) {
    const AcGeVector3d axis = b - a;
    // The height difference of the ends itself, not of a unit vector.
    if (std::fabs(axis.z) > 0.9999999) {
      // A straight that runs straight up has no direction left once z is dropped, so the y axis
      // points from the axis towards the sample instead.
      targetPlacement.xAxis = axis;
      targetPlacement.yAxis = point - targetPlacement.origin;
      return;
    }
    const AcGePoint3d flatA(a.x, a.y, 0), flatB(b.x, b.y, 0);
    const AcGeVector3d h = flatB - flatA;
    const AcGeVector3d h1 = AcGeVector3d(h).rotateBy(M_PI / 2, AcGeVector3d::kZAxis);
    // Three quarter turns, the opposite of h1: for h (100,0,0), h1 is (0,100,0) and h2 is
    // (0,-100,0).
    const AcGeVector3d h2 = AcGeVector3d(h).rotateBy(4.71238898038469, AcGeVector3d::kZAxis);
    TakeSide(q, a, h2, h1, h);
  }
}

void MvInsertionRuleBreak::OrientProduct(MvProduct* product, int first, int second) const {
  MvSituation& placement = product->situation;
  placement.xAxis = -targetPlacement.xAxis;
  // The product's own y axis is kept if it fits the new x axis. For a target x of (1,0,0), a y of
  // (0,1,0) stays with x (-1,0,0); a y of (1,0,0) does not fit, so both axes come from the target,
  // x unreversed.
  if (!placement.yAxis.isPerpendicularTo(placement.xAxis)) {
    placement.yAxis = targetPlacement.yAxis;
    placement.xAxis = targetPlacement.xAxis;
  }
  // The line of the insert joints in the product's own frame becomes its x axis. A
  // product without two distinct insert joints has no such line and keeps its turn.
  const MvJoint* from = product->joints[static_cast<unsigned int>(first)];
  const MvJoint* to = product->joints[static_cast<unsigned int>(second)];
  if (from == nullptr || to == nullptr) return;
  AcGeVector3d u = to->situation.origin - from->situation.origin;
  if (u.isZeroLength()) return;
  u.normalize();
  const MvSituation line(AcGePoint3d::kOrigin, u, u.perpVector());
  placement.TransformBy(line.GetMatrix().invert());
  // The x axis was taken from end-to-end vectors such as a - b, which have the straight's length,
  // so it is scaled back to a unit vector.
  placement.xAxis.normalize();
  placement.yAxis.normalize();
}

bool MvInsertionRuleBreak::Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig*, bool accepted,
                                  bool* done) {
  // A confirmed point skips the repetition test, because it is often the point last dragged to and
  // must still reach the line that sets done.
  if (!accepted) {
    if (point.isEqualTo(lastUpdatePoint)) return false;
    lastUpdatePoint = point;
  }
  targetPlacement.origin = MvGe::ClosestPoint(startPoint, endPoint, point);
  OrientTarget(point, AcGePoint3d(point.x, point.y, 0));

  // Taken before the turn, which can shift the centre when the product's origin lies elsewhere.
  const AcGePoint3d previousCentre = product->GetCenter();
  int first = 0;
  int second = 1;
  product->GetInsertJointIndices(first, second);
  OrientProduct(product, first, second);
  switch (dragPoint) {
    case 0:
      product->SetCenter(targetPlacement.origin);
      break;
    case 1:
      product->SetJointPosition(targetPlacement.origin, first);
      break;
    default:
      product->SetJointPosition(targetPlacement.origin, second);
  }
  if (!MvGe::IsInBetween(startPoint, endPoint, product->GetGlobalJointPosition(first), 5) ||
      !MvGe::IsInBetween(startPoint, endPoint, product->GetGlobalJointPosition(second), 5)) {
    // Only the centre goes back; the turn just made stays. With ends at x 0 and 100, a joint at
    // 103 is accepted and one at 106 is not.
    product->SetCenter(previousCentre);
  }
  if (accepted && done != nullptr) *done = true;
  return true;
}

void MvInsertionRuleBreak::Commit(MvInsertionJig* jig) {
  AcGePoint3d joint0(0, 0, 0);
  insertedId = CommitEntity(jig, &joint0);
  committed = true;
  if (insertedId.isNull()) return;
  // CommitEntity read the pivot before it closed the entity, so nothing holds the entity open
  // here.
  MvAcRotateEntityWithJig(insertedId, joint0, true);
  // The inserted product must suit the straight it was set into; every product does
  // here, but a refusal takes the entity out of the drawing again.
  MvAcEntity* inserted = OpenMvAcEntity(insertedId, AcDb::kForRead);
  if (inserted == nullptr) return;
  const bool suits = AcceptAnySelector(inserted->GetProduct(), nullptr);
  // Closed on both outcomes, as an entity still open for read could not be opened for write below.
  inserted->close();
  if (suits) return;
  if (MvAcEntity* refused = OpenMvAcEntity(insertedId, AcDb::kForWrite); refused != nullptr) {
    refused->erase();
    refused->close();
  }
}
