/*
 * Closes gaps between connected products by three walks over a product table: from one product,
 * from the corner joints, or from the guides. Each walk takes a connection from the top frame,
 * lets Neighbour rule out products already entered, and passes a gap found by Misfit to
 * HandleMisfit, which tries TryStretch and otherwise moves the neighbour. The set visited keeps a
 * walk from turning back and also tells TryStretch which product may still follow, so a neighbour
 * is marked only after its gap was handled. The set touched collects the products that took part,
 * for DeleteUntouched to spare.
 */
#include "system/edit/MvSystemAdjust.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircXTee.h"
#include "products/circular/VCircYBranch.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/VRegisterSection.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/flatoval/VFlatOvalY.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectTee.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"

namespace {

// The aim of a stretch: below this (radians) a product counts as lying straight ahead.
constexpr double kStraightAhead = 0.001;
constexpr double kOnAxis = 0.000001;
// Added to the facing angle in both aim tests, so that rounding does not fail a pair whose two
// angles are equal.
constexpr double kAngleSlack = 0.00001;

// A product's far end seen from joint k: joints 0 and 1 are a two-joint product's ends.
int FarEnd(int joint) { return std::abs(joint - 1); }

// The angle between a joint's direction and the way from it to a point; 0 for the point
// itself.
double AimAngle(const MvSituation& from, const AcGePoint3d& point) { return from.xAxis.angleTo(point - from.origin); }

// One product on a walk's stack: where it was entered and how far its connection list
// has been gone through (the list is read again at each step).
struct Frame {
  Frame(MvProduct* product, int arrival) : product(product), arrival(arrival) {}

  MvProduct* product;
  int arrival;
  int position = 0;
  bool first = false;
  bool reset = false;
  // Set once a guide's connection was taken up, and acted on when the walk is back at the guide's
  // frame.
  bool resetPending = false;
  std::vector<int> disconnect;  // joints to locked neighbours, in the order met
};

// The next connection of the frame's product after its position, except the one it was
// entered by (and on a corner walk's first step, only the one through the joint); null
// when the list is done.
const MvProductConnection* NextConnection(Frame& frame, bool onlyArrival) {
  const MvProductConnectionPList& list = frame.product->connections;
  while (frame.position < list.size()) {
    const MvProductConnection* connection = list.GetAt(frame.position++);
    if (connection == nullptr) continue;
    if (onlyArrival ? connection->jointIndex != frame.arrival : connection->jointIndex == frame.arrival) continue;
    return connection;
  }
  return nullptr;
}

}  // namespace

MvSystemAdjust::MvSystemAdjust(MvProductTable* table) : table(table) {}

MvProduct* MvSystemAdjust::Neighbour(const MvProductConnection& connection) const {
  MvProduct* other = table->GetProduct(connection.otherProductId);
  if (other == nullptr || visited.count(other->GetId()) != 0 || !other->joints.Exists(connection.otherJointIndex))
    return nullptr;
  return other;
}

void MvSystemAdjust::DoComplete(MvProduct* start) {
  visited.clear();
  DoComplete(start, -1);
}

bool MvSystemAdjust::DoComplete(MvProduct* product, int arrival) {
  if (product == nullptr || !visited.insert(product->GetId()).second) return false;
  std::vector<Frame> stack{Frame{product, arrival}};
  while (!stack.empty()) {
    const MvProductConnection* found = NextConnection(stack.back(), false);
    if (found == nullptr) {
      stack.pop_back();
      continue;
    }
    // A copy, since handling the gap may change the list the record lies in.
    const MvProductConnection connection = *found;
    MvProduct* own = stack.back().product;
    MvProduct* other = Neighbour(connection);
    if (other == nullptr) continue;
    if (Misfit(own, connection, other)) HandleMisfit(Walk::kComplete, own, connection, other, false);
    visited.insert(other->GetId());
    stack.push_back(Frame{other, connection.otherJointIndex});
  }
  return true;
}

void MvSystemAdjust::DoFromCorners(bool deleteUntouched) {
  touched.clear();
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    // A snapshot of the corner's joints: its walks may move its records, never its joints.
    std::vector<int> joints;
    for (int position = 0; position < product->connections.size(); ++position) {
      if (const MvProductConnection* connection = product->connections.GetAt(position))
        joints.push_back(connection->jointIndex);
    }
    for (const int joint : joints) {
      if (!IsCorner(product, joint)) continue;
      // Each corner joint starts afresh, so a run between two corners can be walked from both
      // ends, while touched keeps growing over all the walks.
      visited.clear();
      DoFromCorners(product, joint, true);
    }
  }
  if (deleteUntouched) DeleteUntouched();
}

bool MvSystemAdjust::DoFromCorners(MvProduct* product, int joint, bool first) {
  if (product == nullptr || !visited.insert(product->GetId()).second) return false;
  // On the first step arrival means the joint to leave by; NextConnection reads it the other way
  // round when first is set.
  Frame start{product, first ? joint : -1};
  start.first = first;
  std::vector<Frame> stack{std::move(start)};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const MvProductConnection* found = NextConnection(frame, frame.first);
    if (found == nullptr) {
      stack.pop_back();
      continue;
    }
    const MvProductConnection connection = *found;
    MvProduct* own = frame.product;
    const bool firstStep = frame.first;
    MvProduct* other = Neighbour(connection);
    // The walk stops at corners.
    if (other == nullptr || IsCorner(other, connection.otherJointIndex)) continue;
    if (Misfit(own, connection, other)) HandleMisfit(Walk::kCorners, own, connection, other, firstStep);
    visited.insert(other->GetId());
    // A corner walk goes on through every joint of the products it enters.
    stack.push_back(Frame{other, -1});
  }
  return true;
}

void MvSystemAdjust::DoFromGuide(bool deleteUntouched, bool reducersOnly) {
  touched.clear();
  visited.clear();
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* guide = table->GetProduct(id);
    if (guide == nullptr || !guide->keepUnadjusted) continue;
    // Counted as touched before any gap is found, or the clean-up would delete a guide whose
    // joints all meet.
    touched.insert(id);
    DoFromGuide(guide, -1, true, reducersOnly);
  }
  if (deleteUntouched) DeleteUntouched();
}

bool MvSystemAdjust::DoFromGuide(MvProduct* product, int arrival, bool reset, bool reducersOnly) {
  if (product == nullptr || !visited.insert(product->GetId()).second) return false;
  Frame start{product, arrival};
  start.reset = reset;
  std::vector<Frame> stack{std::move(start)};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    // With connections to A and B, the branch through A runs to its end, then visited shrinks to
    // the guide alone, and the branch through B may enter products that A's branch has passed.
    if (frame.resetPending) {
      // Every connection of a guide starts a branch of its own.
      visited = {frame.product->GetId()};
      frame.resetPending = false;
    }
    const MvProductConnection* found = NextConnection(frame, false);
    if (found == nullptr) {
      // The connections to locked neighbours go once all the others were handled.
      std::sort(frame.disconnect.begin(), frame.disconnect.end());
      // The frame's position counts records in the live list, so a record removed during the pass
      // could make the walk skip the next one.
      for (const int joint : frame.disconnect) frame.product->Disconnect(joint, table);
      stack.pop_back();
      continue;
    }
    const MvProductConnection connection = *found;
    MvProduct* own = frame.product;
    MvProduct* other = Neighbour(connection);
    if (other == nullptr || (reducersOnly && !MvSystemResolver::IsReducer(other, false))) continue;
    frame.resetPending = frame.reset;
    // The walk spreads only as far as the gaps reach.
    if (!Misfit(own, connection, other)) continue;
    // A locked neighbour is neither moved nor entered, but both sides count as touched and survive
    // the clean-up.
    if (breakAtLocked && other->IsPositionLocked()) {
      frame.disconnect.push_back(connection.jointIndex);
      touched.insert(own->GetId());
      touched.insert(other->GetId());
      continue;
    }
    HandleMisfit(Walk::kGuide, own, connection, other, false);
    visited.insert(other->GetId());
    stack.push_back(Frame{other, connection.otherJointIndex});
  }
  return true;
}

bool MvSystemAdjust::IsCorner(MvProduct* product) {
  using MvClassFamily::IsOfRegisteredClass;
  return IsOfRegisteredClass<VCircBend>(product) || IsOfRegisteredClass<VRectBend>(product) ||
         IsOfRegisteredClass<VRectTee>(product) || IsOfRegisteredClass<VFlatOvalBend>(product) ||
         IsOfRegisteredClass<VFlatOvalTee>(product) || IsOfRegisteredClass<VFlatOvalCircTee>(product) ||
         IsOfRegisteredClass<VFlatOvalY>(product) || IsOfRegisteredClass<VCircTee>(product) ||
         IsOfRegisteredClass<VCircXTee>(product) || IsOfRegisteredClass<VCircSaddle>(product) ||
         IsOfRegisteredClass<VCircYBranch>(product) || IsOfRegisteredClass<VTerminal>(product) ||
         IsOfRegisteredClass<VGenericTerminal>(product) || IsOfRegisteredClass<VRegisterSection>(product) ||
         IsOfRegisteredClass<VRadiator>(product) || IsOfRegisteredClass<VCoil>(product) ||
         IsOfRegisteredClass<VCircSimpleTerminal>(product);
}

// A product that is a corner only through its side outlet is one at that joint alone: a walk
// starts from the outlet, yet other walks pass through the product by its hard joints.
bool MvSystemAdjust::IsCorner(MvProduct* product, int joint) {
  if (IsCorner(product)) return true;
  const MvJoint* own = product->joints.Exists(joint) ? std::as_const(product->joints)[joint] : nullptr;
  return own != nullptr && !own->IsHard();
}

// Only positions count: joints that coincide but point different ways are no gap, and neither is a
// distance equal to the tolerance.
bool MvSystemAdjust::Misfit(MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
  const AcGePoint3d end = product->GetGlobalJointPosition(connection.jointIndex);
  return end.distanceTo(other->GetGlobalJointPosition(connection.otherJointIndex)) > MvGe::DistTol();
}

// Considers the neighbour first as the straight to stretch, then the product itself, and falls
// back on moving the neighbour. The product is tried only if the neighbour did not qualify, not
// after the neighbour's stretch failed.
void MvSystemAdjust::HandleMisfit(Walk walk, MvProduct* product, const MvProductConnection& connection,
                                  MvProduct* other, bool first) {
  const int own = connection.jointIndex;
  const int others = connection.otherJointIndex;
  const MvSituation ownSituation = product->GetGlobalJointSituation(own);
  // The complete walk has no clean-up, so it records nothing.
  if (walk != Walk::kComplete) {
    touched.insert(product->GetId());
    touched.insert(other->GetId());
  }
  // Small when the neighbour's far end lies straight ahead of this joint. A far end 1000 ahead and
  // 0.5 aside gives 0.0005, within kStraightAhead; 5 aside gives 0.005, which is too much.
  const double aim = AimAngle(ownSituation, other->GetGlobalJointPosition(FarEnd(others)));
  bool otherRule = other->IsStretchable() && (walk == Walk::kCorners || !other->keepUnadjusted);
  if (walk == Walk::kGuide) {
    // 0 when the joints face each other squarely. With a facing angle of 0.02 an aim of 0.015
    // passes here, though it would fail kStraightAhead.
    const double facing = other->GetGlobalJointSituation(others).xAxis.angleTo(-ownSituation.xAxis);
    otherRule = otherRule && aim <= facing + kAngleSlack;
  } else {
    otherRule = otherRule && aim < kStraightAhead;
  }
  bool stretched = false;
  if (otherRule) {
    // TryStretch needs the record as seen from the straight, so the neighbour's own record back to
    // product is looked up; without one the neighbour is moved.
    if (MvProductConnection* back = other->connections.GetAtJointIndex(others))
      stretched = TryStretch(other, product, back);
  } else if (product->IsStretchable() && (walk == Walk::kCorners ? !first : !product->keepUnadjusted)) {
    MvProductConnection record = connection;
    stretched = TryStretch(product, other, &record);
  }
  // Only the complete walk leaves a marked neighbour where it is, with the gap open; the other two
  // walks move it.
  if (!stretched && (walk != Walk::kComplete || !other->keepUnadjusted))
    other->SetJointPosition(ownSituation.origin, others);
}

// Here other is whichever product is not stretched: HandleMisfit passes the walk's own product as
// other when the neighbour is the straight.
bool MvSystemAdjust::TryStretch(MvProduct* stretched, MvProduct* other, MvProductConnection* connection) {
  const int own = connection->jointIndex;
  const int others = connection->otherJointIndex;
  const int far = FarEnd(own);
  const MvSituation ownSituation = stretched->GetGlobalJointSituation(own);
  MvSituation otherSituation = other->GetGlobalJointSituation(others);
  const double gap = ownSituation.origin.distanceTo(otherSituation.origin);
  double aim = AimAngle(otherSituation, stretched->GetGlobalJointPosition(far));
  if (!stretched->IsStretchable() || stretched->keepUnadjusted) return false;
  const MvSituation otherBefore = otherSituation;

  // The other product is first brought onto the stretched product's axis.
  if (aim > kOnAxis && !other->keepUnadjusted) {
    bool placed = false;
    if (MvClassFamily::IsOfRegisteredClass<VCircBend>(other) || MvClassFamily::IsOfRegisteredClass<VRectBend>(other)) {
      // A bend's corner goes where the two axis lines cross.
      const MvSituation stretchedAxis = stretched->GetGlobalJointSituation(far).Opposite();
      const MvSituation bendAxis = other->GetGlobalJointSituation(FarEnd(others)).Opposite();
      AcGePoint3d onStretched;
      AcGePoint3d onBend;
      MvGe::ClosestPoints(stretchedAxis.origin, stretchedAxis.xAxis, bendAxis.origin, bendAxis.xAxis, onStretched,
                          onBend);
      // Lines that pass each other without crossing leave the two points apart; the bend is then
      // placed like other products.
      if (onStretched.distanceTo(onBend) < MvGe::DistTol()) {
        other->SetCenter(onStretched);
        placed = true;
      }
    }
    if (!placed) {
      // The foot of the perpendicular from the other joint onto the stretched axis.
      const double along = std::cos(ownSituation.xAxis.angleTo(otherSituation.origin - ownSituation.origin)) * gap;
      // With the other joint 3 along the axis and 4 aside, gap is 5, the cosine 0.6 and along 3,
      // so only the 4 aside is taken away. A joint behind the end gives a negative along.
      other->SetJointPosition(MvGe::Polar(ownSituation.origin, ownSituation.xAxis, along), others);
    }
    otherSituation = other->GetGlobalJointSituation(others);
    aim = AimAngle(otherSituation, stretched->GetGlobalJointPosition(far));
  }

  otherSituation.xAxis.normalize();
  const double facing = otherSituation.xAxis.angleTo(-ownSituation.xAxis);
  bool closed = false;
  // Fails when the other joint has passed the far end: aim is then near pi while facing is near 0.
  if (aim <= facing + kAngleSlack) {
    const double length = otherSituation.origin.distanceTo(stretched->GetGlobalJointPosition(far));
    auto* slide = MvClassFamily::Cast<VCircSlideConnector>(stretched);
    const double minimum = stretched->MinLength();
    // The length is what it takes to reach the other joint from the far end. With a minimum of 50,
    // a need of 30 goes to the else branch, as does a need of 260 on a slide connector with a
    // maximum of 200. A plain straight has no upper limit here.
    if (length >= minimum && (slide == nullptr || length <= slide->MaxLength())) {
      closed = stretched->StretchJointPosition(own, otherSituation.origin);
    } else {
      // The length it can take; then one of the two follows the other.
      const AcGePoint3d farEnd = stretched->GetGlobalJointPosition(far);
      stretched->SetLength(slide != nullptr && length > slide->MaxLength() ? slide->MaxLength() : minimum);
      // A product the walk has not entered may follow the straight's new end. One already entered
      // or marked does not follow, since that could open gaps closed behind it; the straight is
      // moved instead.
      if (!other->keepUnadjusted && visited.count(other->GetId()) == 0) {
        stretched->SetJointPosition(farEnd, far);
        other->SetJointPosition(stretched->GetGlobalJointPosition(own), others);
      } else {
        stretched->SetJointPosition(otherBefore.origin, own);
      }
      closed = true;
    }
  }
  // Undoes the lining up, so that the joint is back in its old place when HandleMisfit goes on to
  // move the neighbour.
  if (!closed) other->SetJointPosition(otherBefore.origin, others);
  return closed;
}

void MvSystemAdjust::DeleteUntouched() {
  std::vector<MvProductId> untouched;
  for (const MvProductId& id : table->IdsInOrder()) {
    // Corners get no exemption: one whose joints all meet, and which took part in no other gap, is
    // removed with the rest.
    if (touched.count(id) == 0) untouched.push_back(id);
  }
  // Disconnected first, so that no product left keeps a record of one deleted.
  for (const MvProductId& id : untouched) {
    if (MvProduct* product = table->GetProduct(id)) product->DisconnectAll(table);
  }
  for (const MvProductId& id : untouched) table->DeleteProduct(id);
}
