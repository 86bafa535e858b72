// The cuts of a straight: at an inserted product, at one point, at a list of lengths and
// between two points.
#include "system/edit/MvSystemEditor.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "joint/MvJoint.h"
#include "product/VRectFlanged.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvSystemEditorParts.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvEndFittings::JointAt;
using MvSystemEditorParts::StretchCheckOff;

namespace {

// An opening closer to the inserted product than this share of its size is in the way.
constexpr double kInsertClearance = 0.6;
// Ends nearer than this (mm) are taken to meet when a product is snapped onto an end.
constexpr double kSnapDistance = 1.0;

// Whether an opening of the straight lies too close to the inserted product's origin,
// along the straight's axis. A grille saddle counts by its width, any other opening by
// its section; the product at an opening is read from the drawing.
bool OpeningInTheWay(MvProduct* straight, const AcGePoint3d& insertOrigin) {
  const AcGePoint3d start = straight->GetGlobalJointPosition(0);
  const AcGePoint3d end = straight->GetGlobalJointPosition(1);
  for (const auto& [index, joint] : straight->joints.GetEntries()) {
    if (joint == nullptr || joint->IsHard() || joint->GetDimension() == nullptr) continue;
    double size = joint->GetDimension()->EqDim();
    MvProductConnection* record = nullptr;
    const std::unique_ptr<MvProduct> met(straight->GetConnProduct(index, record));
    if (auto* grille = VGrillCircSaddle::Cast(met.get())) size = grille->GetWidth();
    const AcGePoint3d onAxis = MvGe::ClosestPoint(start, end, straight->GetGlobalJointPosition(index));
    if (onAxis.distanceTo(insertOrigin) < kInsertClearance * size) return true;
  }
  return false;
}

// Joins the part's end with the inserted product's joint: as they are without a selector
// or where their kinds pair, else through the reduction check.
void JoinPart(MvProductTable* table, MvSelector* selector, MvProduct* insert, int insertJoint, MvProduct* part,
              int partEnd) {
  if (selector == nullptr || MvProductConnection::IsValid(JointAt(*insert, insertJoint), JointAt(*part, partEnd),
                                                          insert, part)) {
    part->ConnectWith(insert, partEnd, insertJoint);
    return;
  }
  MvSystemResolver::ConnectWithReductionCheck(table, selector, insert, part, insertJoint, partEnd, false, false, "",
                                              false, true);
}

// A rectangular straight gives way to a product that lies within its minimum length of
// one of its ends: the product is snapped onto that end and sits between the straight
// and its former neighbour there. False when no end is near enough, or when the selector
// is given and the joints that would meet do not pair (nothing changed by the case).
bool SnapOntoEnd(MvProduct* straight, MvProduct* insert, int first, int second, MvProductTable* table,
                 MvSelector* selector) {
  const AcGePoint3d start = straight->StartPoint();
  const AcGePoint3d end = straight->EndPoint();
  const double minimum = straight->MinLength();
  const AcGePoint3d p1 = insert->GetGlobalJointPosition(first);
  const AcGePoint3d p2 = insert->GetGlobalJointPosition(second);
  AcGeVector3d shift;
  bool snap = true;
  if (minimum > start.distanceTo(p1)) {
    shift = start - p1;
  } else if (minimum > start.distanceTo(p2)) {
    shift = start - p2;
  } else if (minimum > end.distanceTo(p1)) {
    shift = end - p1;
  } else if (minimum > end.distanceTo(p2)) {
    shift = end - p2;
  } else {
    snap = false;
  }
  if (snap) insert->TransformBy(AcGeMatrix3d::translation(shift));
  const AcGePoint3d q1 = insert->GetGlobalJointPosition(first);
  const AcGePoint3d q2 = insert->GetGlobalJointPosition(second);

  struct Case {
    bool applies;
    int straightEnd;
    AcGePoint3d from, to;
    int meetsStraight, meetsNeighbour;
  };
  const Case cases[] = {
      {IsZeroTol(start.distanceTo(q1), kSnapDistance), 0, q2, end, second, first},
      {IsZeroTol(start.distanceTo(q2), kSnapDistance), 0, q1, end, first, second},
      {IsZeroTol(end.distanceTo(q1), kSnapDistance), 1, start, q2, second, first},
      {IsZeroTol(end.distanceTo(q2), kSnapDistance), 1, start, q1, first, second},
  };
  for (const Case& c : cases) {
    if (!c.applies) continue;
    if (selector != nullptr && !MvProductConnection::IsValid(JointAt(*straight, c.straightEnd),
                                                             JointAt(*insert, c.meetsStraight), straight, insert))
      return false;
    MvProductConnection* record = nullptr;
    MvProduct* neighbour = straight->GetConnProduct(c.straightEnd, table, record);
    const int neighbourJoint = neighbour != nullptr ? record->otherJointIndex : -1;
    if (neighbour != nullptr) straight->Disconnect(c.straightEnd, table);
    straight->Stretch(c.from, c.to);
    straight->ConnectWith(insert, c.straightEnd, c.meetsStraight);
    if (neighbour != nullptr) neighbour->ConnectWith(insert, neighbourJoint, c.meetsNeighbour);
    return true;
  }
  return false;
}

// Where a straight is cut at an inserted product: its ends and the inserted product's
// insert joints, the one nearer the straight's start (of two equally far, the second)
// ending the straight, the other starting the new straight.
struct InsertCut {
  InsertCut(MvProduct* straight, MvProduct* insert, int first, int second)
      : start(straight->StartPoint()), end(straight->EndPoint()) {
    const AcGePoint3d p1 = insert->GetGlobalJointPosition(first);
    const AcGePoint3d p2 = insert->GetGlobalJointPosition(second);
    secondIsNear = start.distanceTo(p2) <= start.distanceTo(p1);
    nearJoint = secondIsNear ? second : first;
    farJoint = secondIsNear ? first : second;
    nearPoint = secondIsNear ? p2 : p1;
    farPoint = secondIsNear ? p1 : p2;
  }
  AcGePoint3d start, end, nearPoint, farPoint;
  int nearJoint = 0, farJoint = 1;
  bool secondIsNear = false;
};

// The new straight of a cut with the openings divided onto it; null when it cannot be
// made, or when the openings cannot be divided (it then stays in the table marked
// deleted).
MvProduct* DividedNewStraight(MvProduct* straight, const AcGePoint3d& firstCut, const AcGePoint3d& secondCut,
                              MvProductTable* table) {
  MvProduct* newStraight = MvSystemEditorParts::NewStraight(straight, table);
  if (newStraight == nullptr) return nullptr;
  if (MvSystemEditor::DivideSoftJoints(firstCut, secondCut, straight, newStraight, table)) return newStraight;
  newStraight->deleted = true;
  return nullptr;
}

// Cuts the straight from nearDistance to farDistance along its axis from its start: the
// straight ends at the first cut, the new straight (answered) runs from the second to
// the end, the openings divided between them; uncheckStretch switches a rectangular
// straight's stretch check off while the parts are placed. Null, the new straight marked
// deleted, for a cut at or beyond the end (a part of no length or one past the end) or
// openings that cannot be divided; null when no new straight can be made.
MvProduct* CutAlong(MvProduct* straight, double nearDistance, double farDistance, bool uncheckStretch,
                    MvProductTable* table) {
  const AcGePoint3d start = straight->StartPoint();
  const AcGePoint3d end = straight->EndPoint();
  if (farDistance >= start.distanceTo(end)) {
    if (MvProduct* newStraight = MvSystemEditorParts::NewStraight(straight, table)) newStraight->deleted = true;
    return nullptr;
  }
  const AcGePoint3d firstCut = MvGe::Polar(start, straight->situation.xAxis, nearDistance);
  const AcGePoint3d secondCut = MvGe::Polar(start, straight->situation.xAxis, farDistance);
  MvProduct* newStraight = DividedNewStraight(straight, firstCut, secondCut, table);
  if (newStraight == nullptr) return nullptr;
  const StretchCheckOff unchecked(uncheckStretch ? straight : nullptr, uncheckStretch ? newStraight : nullptr);
  straight->Stretch(start, firstCut);
  newStraight->Stretch(secondCut, end);
  return newStraight;
}

}  // namespace

bool MvSystemEditor::BreakUpStraight(const MvProductId& straightId, const MvProductId& insertId,
                                     MvProductTable* table, MvProduct*& newStraight, bool force) {
  newStraight = nullptr;
  MvProduct* straight = table->GetProduct(straightId);
  MvProduct* insert = table->GetProduct(insertId);
  if (straight == nullptr || insert == nullptr || !straight->IsBreakable()) return false;
  if (!insert->IsInsertable() && !force) return false;
  int first = 0;
  int second = 1;
  insert->GetInsertJointIndices(first, second);
  const InsertCut cut(straight, insert, first, second);
  newStraight = MvSystemEditorParts::NewStraight(straight, table);
  if (newStraight == nullptr) return false;
  if (!DivideSoftJoints(cut.nearPoint, cut.farPoint, straight, newStraight, table)) {
    newStraight->deleted = true;
    return false;
  }
  const AcGeVector3d yAxis = straight->situation.yAxis;
  // The cut faces take the flanges of the inserted product's joints they meet, by their
  // place in its joint list.
  const int nearPosition = cut.secondIsNear ? 0 : 1;
  straight->Stretch(cut.start, cut.nearPoint);
  VRectFlanged::SetFlangeTypeOnProduct(straight, 1, VRectFlanged::GetFlangeTypeFromProduct(insert, nearPosition, false));
  newStraight->Stretch(cut.farPoint, cut.end);
  VRectFlanged::SetFlangeTypeOnProduct(newStraight, 0,
                                       VRectFlanged::GetFlangeTypeFromProduct(insert, 1 - nearPosition, false));
  if (cut.secondIsNear) {
    straight->situation.yAxis = yAxis;
    newStraight->situation.yAxis = yAxis;
  }
  straight->MoveConnection(1, newStraight, 1, table);
  straight->ConnectWith(insert, 1, cut.nearJoint);
  newStraight->ConnectWith(insert, 0, cut.farJoint);
  return true;
}

bool MvSystemEditor::BreakUpStraight(const MvProductId& straightId, const MvProductId& insertId,
                                     MvProductTable* table, bool, MvSelector* selector) {
  MvProduct* straight = table->GetProduct(straightId);
  MvProduct* insert = table->GetProduct(insertId);
  if (straight == nullptr || insert == nullptr || !straight->IsBreakable()) return false;
  if (OpeningInTheWay(straight, insert->situation.origin)) return false;
  int first = 0;
  int second = 1;
  insert->GetInsertJointIndices(first, second);
  if (straight->IsRectangular()) {
    const StretchCheckOff unchecked(straight);
    if (SnapOntoEnd(straight, insert, first, second, table, selector)) return true;
  }

  const InsertCut cut(straight, insert, first, second);
  MvProduct* newStraight = DividedNewStraight(straight, cut.nearPoint, cut.farPoint, table);
  if (newStraight == nullptr) return false;
  {
    const StretchCheckOff unchecked(straight, newStraight);
    straight->Stretch(cut.start, cut.nearPoint);
    newStraight->Stretch(cut.farPoint, cut.end);
  }
  straight->MoveConnection(1, newStraight, 1, table);
  JoinPart(table, selector, insert, cut.nearJoint, straight, 1);
  JoinPart(table, selector, insert, cut.farJoint, newStraight, 0);
  return true;
}

bool MvSystemEditor::BreakUpStraight(const MvProductId& straightId, AcGePoint3d point, MvProductTable* table, bool) {
  MvProduct* straight = table->GetProduct(straightId);
  if (straight == nullptr || !straight->IsBreakable()) return false;
  const double distance = straight->StartPoint().distanceTo(point);
  MvProduct* newStraight = CutAlong(straight, distance, distance, true, table);
  if (newStraight == nullptr) return false;
  // The cut faces are new: they take the current flange, unlocked.
  const RectFlangedType flange = VRectFlanged::GetCurrentFlangeType();
  for (const auto& [part, position] : {std::pair(straight, 1), std::pair(newStraight, 0)}) {
    VRectFlanged::LockFlangeOnProduct(part, position, false);
    VRectFlanged::SetFlangeTypeOnProduct(part, position, flange);
    VRectFlanged::SetFlangeStatusOnProduct(part, position, 0);
  }
  straight->MoveConnection(1, newStraight, 1, table);
  straight->ConnectWith(newStraight, 1, 0);
  return true;
}

bool MvSystemEditor::BreakUpStraight(const MvProductId& straightId, const MvProductId& modelId,
                                     std::vector<double> lengths, MvProductTable* table) {
  MvProduct* straight = table->GetProduct(straightId);
  if (!MvSystemEditorParts::IsStraight(straight)) return false;
  const MvSituation startSituation = straight->GetGlobalJointSituation(0);
  MvProduct* model = modelId.IsNull() ? nullptr : table->GetProduct(modelId);
  for (auto length = lengths.rbegin(); length != lengths.rend(); ++length) {
    if (model == nullptr) {
      BreakUpStraight(straightId, startSituation.origin - startSituation.xAxis * *length, table, true);
      continue;
    }
    std::unique_ptr<MvObject> copy(model->Clone());
    MvProduct* inserted = MvProduct::Cast(copy.get());
    if (inserted == nullptr) continue;
    copy.release();
    const MvJoint* start = JointAt(*straight, 0);
    inserted->situation.origin = AcGePoint3d((start != nullptr ? start->situation.origin.x : 0.0) + *length, 0, 0);
    if (!inserted->IsPositionLocked()) inserted->situation.origin.transformBy(straight->GetMatrix());
    inserted->situation.xAxis = straight->situation.xAxis;
    inserted->situation.yAxis = straight->situation.yAxis;
    table->AddProduct(inserted);
    if (!BreakUpStraight(straightId, inserted->GetId(), table, true, nullptr)) inserted->deleted = true;
  }
  return true;
}

bool MvSystemEditor::BreakUpStraight(const MvProductId& straightId, AcGePoint3d p1, AcGePoint3d p2,
                                     MvProductTable* table) {
  MvProduct* straight = table->GetProduct(straightId);
  if (straight == nullptr || !straight->IsBreakable()) return false;
  const AcGePoint3d start = straight->StartPoint();
  const double nearDistance = std::min(start.distanceTo(p1), start.distanceTo(p2));
  const double farDistance = std::max(start.distanceTo(p1), start.distanceTo(p2));
  MvProduct* newStraight = CutAlong(straight, nearDistance, farDistance, false, table);
  if (newStraight == nullptr) return false;
  straight->MoveConnection(1, newStraight, 1, table);
  return true;
}
