// The tee joiner's split of a main straight at an inserted tee, and the three joins that
// fit a tap or a branch fitting onto a main: a rectangular branch onto a circular main,
// and rectangular and circular branches onto rectangular side products.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "filing/MvDimension.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VTransferEnd.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircStraight.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectCircTap.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvRegUnits.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::Cast;
using MvClassFamily::IsOfRegisteredClass;

namespace {

// A second axis this near to vertical counts as vertical.
constexpr double kVertical = 0.99999;

}  // namespace

// Divides the straight at the fitting into two, or shortens it when the fitting stands too near an
// end. The new straight comes back in piece and belongs to the table; after a shortening piece
// stays null although the result is true.
bool MvSystemJoinTee::BreakUpStraight(MvSelector* selector, MvProductId straightId, MvProductId fittingId,
                                      MvProductTable* table, MvProduct*& piece) {
  piece = nullptr;
  if (table == nullptr) return false;
  MvProduct* straight = table->GetProduct(straightId);
  MvProduct* fitting = table->GetProduct(fittingId);
  if (straight == nullptr || fitting == nullptr || !straight->IsBreakable() || !fitting->IsInsertable()) return false;
  std::unique_ptr<MvProduct> copy(dynamic_cast<MvProduct*>(straight->Clone()));
  if (copy == nullptr) return false;
  // The copied connections describe the original's neighbours, so they go first; soft joints left
  // without a connection can then be purged. The far connection is moved across properly further
  // down.
  copy->ClearConnections();
  copy->PurgeUnconnectedSoftJoints();
  // The copy is a product of its own and must not carry the original's handle.
  copy->handle.text.clear();
  int i1 = 0;
  int i2 = 1;
  fitting->GetInsertJointIndices(i1, i2);
  const AcGePoint3d p1 = fitting->GetGlobalJointPosition(i1);
  const AcGePoint3d p2 = fitting->GetGlobalJointPosition(i2);
  // Both ends are taken by value before the stretching, because the original's end point moves to
  // the cut and the new straight still needs the old one.
  const AcGePoint3d s = straight->StartPoint();
  const AcGePoint3d e = straight->EndPoint();
  // The shortest length the class allows: what a tiny length is read back as, or the
  // class's minimum where setting the length does not clamp it.
  copy->SetLength(1e-5);
  // The larger of the two counts: a length read back as 50 with a class minimum of 0 gives 50. The
  // copy's own length does not matter yet, as it is stretched into place later.
  const double minLength = std::max(copy->GetLength(), copy->MinLength());

  // A fitting within the shortest length of an end cuts the straight back instead.
  const bool p2Farther = s.distanceTo(p2) > s.distanceTo(p1);
  // Frees the unused copy and leaves piece null. The straight keeps the stretch between the two
  // points; its joint at the cut meets one joint of the fitting, and the fitting's other joint
  // goes to the former neighbour.
  const auto cutBack = [&](AcGePoint3d from, AcGePoint3d to, int straightJoint, int fittingJoint, int otherJoint) {
    copy.reset();
    return ConnectStretchStraightEnd(selector, *table, straight, fitting, from, to, straightJoint, fittingJoint,
                                     otherJoint);
  };
  if (p2Farther) {
    // Take a straight from 0 to 3000, a shortest length of 50 and a fitting from 20 to 220. The 20
    // left at the start is too short, so the straight is kept from 220 to 3000 and its joint 0
    // meets i2. The branch below mirrors this for a fitting facing the other way.
    if (s.distanceTo(p1) < minLength) return cutBack(p2, e, 0, i2, i1);
    if (e.distanceTo(p2) < minLength) return cutBack(s, p1, 1, i1, i2);
  } else {
    if (e.distanceTo(p1) < minLength) return cutBack(s, p2, 1, i2, i1);
    if (s.distanceTo(p2) < minLength) return cutBack(p1, e, 0, i1, i2);
  }

  MvProduct* newStraight = copy.release();
  table->AddProduct(newStraight);
  piece = newStraight;
  const AcGeVector3d y = straight->situation.yAxis;
  // From here on cut1 is the cut nearer the start. A fitting from 1000 to 1200 in a straight of
  // 3000 leaves 0 to 1000 to the original and 1200 to 3000 to the new one.
  const AcGePoint3d cut1 = p2Farther ? p1 : p2;
  const AcGePoint3d cut2 = p2Farther ? p2 : p1;
  const int endJoint = p2Farther ? i1 : i2;
  const int startJoint = p2Farther ? i2 : i1;
  if (!MvSystemEditor::DivideSoftJoints(cut1, cut2, straight, newStraight, table)) {
    // The table owns the new straight by now, so it is marked as deleted and not freed.
    newStraight->deleted = true;
    return false;
  }
  straight->Stretch(s, cut1);
  newStraight->Stretch(cut2, e);
  // The y axis saved before the stretching is put back on both parts, so that the section keeps
  // its turn about the axis.
  straight->situation.yAxis = y;
  newStraight->situation.yAxis = y;
  // The old neighbour at joint 1 has to move to the new straight before that joint of the original
  // is connected to the fitting.
  straight->MoveConnection(1, newStraight, 1, table);
  straight->ConnectWith(fitting, 1, endJoint);
  newStraight->ConnectWith(fitting, 0, startJoint);
  return true;
}

// Shortens the straight, joins it to the fitting, and joins the fitting's other joint to what the
// straight met before. With nothing connected at that end, no id is found and the fitting's other
// joint stays free.
bool MvSystemJoinTee::ConnectStretchStraightEnd(MvSelector* selector, MvProductTable& table, MvProduct* straight,
                                                MvProduct* fitting, AcGePoint3d from, AcGePoint3d to,
                                                int straightJoint, int fittingJoint, int otherFittingJoint) {
  if (straight == nullptr || fitting == nullptr) return false;
  MvProductId endId;
  int endJoint = -1;
  MvProductConnection* record = nullptr;
  if (MvProduct* neighbour = straight->GetConnProduct(straightJoint, &table, record)) {
    if (MvSystemResolver::IsReducer(neighbour, false)) {
      // A chain of reducers is taken out whole, and the product behind it becomes the end to
      // reach. Reducers between the fitting and that end are settled anew by the reduction check
      // below.
      if (!MvSystemResolver::RemoveReducerChain(table, straight, straightJoint, endId, endJoint)) return false;
    } else {
      // No chain: the neighbour itself meets the fitting's other joint.
      endId = neighbour->GetId();
      endJoint = record->otherJointIndex;
      straight->Disconnect(straightJoint, &table);
    }
  }
  // The straight is cut to its new length after the old connection is gone and before the new one
  // is made, so its joint lies at the fitting when they connect.
  straight->Stretch(from, to);
  if (!straight->ConnectWith(fitting, straightJoint, fittingJoint)) return false;
  if (MvProduct* end = table.GetProduct(endId)) {
    MvSystemResolver::ConnectWithReductionCheck(&table, selector, fitting, end, otherFittingJoint, endJoint, false,
                                                false, "", false, true);
    MvSystemResolver::FixStraights(&table);
  }
  return true;
}

// Sets a tap on a round main for a rectangular branch at a right angle to it. The work is done in
// a local table, and the working table takes it over at the very end, so the refusals on the way
// leave that table alone.
bool MvSystemJoinTee::JoinCircRectTap() {
  MvProductTable table;
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  SetTemporaryTable(table, branch, main);
  const MvSystemFitController controller(&table);
  if (branch == nullptr || main == nullptr) return false;
  const MvSituation j = branch->GetGlobalJointSituation(j1);
  j2 = 0;
  const MvSituation k = main->GetGlobalJointSituation(0).Opposite();
  auto* duct = Cast<VCircStraight>(main);
  if (duct == nullptr || !IsOfRegisteredClass<VRectStraight>(branch)) return false;
  if (!MvGe::IsTolerant(std::abs(RadToDeg(branch->situation.xAxis.angleTo(main->situation.xAxis)) - 90.0)))
    return false;
  MvDimension* section = branch->GetDimension();
  if (section == nullptr) return false;
  double height = section->GetHeight();
  double width = section->GetWidth();
  // With the y axis vertical the two sides change roles: a height of 200 and a width of 400 become
  // 400 and 200. Both directions of the axis count, because of the absolute value.
  if (std::abs(branch->situation.yAxis.z) > kVertical) std::swap(height, width);
  // The tap cannot be higher than the round duct is wide: a height of 400 on a diameter of 315 is
  // refused, while an equal size passes.
  if (duct->GetDiameter() < height) return false;

  auto* tap = new VCircRectTap(duct->GetDiameter(), MvRegUnits::MeasureValue(100), width, height);
  std::vector<std::string> models;
  workspace->GetCatalogue()->GetProductIds("VCircRectTap", models);
  if (!models.empty()) tap->model = models.front();
  SetProperties(tap);
  // The table owns the tap from here, so the returns below need not free it.
  table.AddProduct(tap);
  AcGePoint3d onBranch;
  AcGePoint3d onMain;
  if (!MvGe::ClosestValidPoints(j.origin, j.xAxis, k.origin, k.xAxis, onBranch, onMain)) return false;
  // The tap takes the main's reversed frame first, and then its origin moves to the point on the
  // main's axis nearest the branch's line; the other order would lose that point.
  tap->situation = k;
  tap->situation.origin = onMain;
  const AcGeVector3d v = branch->situation.origin - onMain;
  if (v.isPerpendicularTo(tap->situation.xAxis)) tap->situation.yAxis = v.normal();
  // The tap must be placed and turned before this, because the branch is stretched to its joint 1.
  branch->StretchJointPosition(j1, tap->GetGlobalJointPosition(1));
  if (!main->ConnectToSide(tap, 0)) return false;
  MvSystemResolver::FixStraights(&table);
  // The branch meets the tap before the check sees the table, so that a refused
  // connection leaves the working table as it was.
  if (!branch->ConnectWith(tap, j1, 1)) return false;
  if (!controller.HasCorrectFit(&table)) return false;
  workingTable->Set(&table);
  return true;
}

// Fits a branch piece between a rectangular branch and a side product: its joint 1 meets the
// branch, its joint 0 the main. The working table is replaced only after the fit check has
// accepted the copy.
bool MvSystemJoinTee::JoinRectBranch() {
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  const std::unique_ptr<MvProductTable> table(CreateTemporaryTable(branch, main));
  const MvSystemFitController controller(table.get());
  auto* side = Cast<VRectSideProduct>(main);
  MvJoint* end = JointAt(branch, j1);
  if (side == nullptr || MvRectJoint::Cast(end) == nullptr) return false;
  const MvSituation j = branch->GetGlobalJointSituation(j1);
  const std::unique_ptr<MvJoint> world(branch->GetGlobalJoint(j1));
  AcGePoint3d point;
  // Searches for the point on the main along the branch's axis, with the joint's shape in world
  // coordinates. Without such a point there is no join.
  if (!side->GetPossibleConnPoint(j.origin, j.xAxis, world.get(), point, false)) return false;
  MvProduct* fitting = workspace->GetSelector()->NewProduct(VRectBranch::gpDesc, "a", end->GetDimension()->GetHeight(),
                                                            "d", end->GetDimension()->GetWidth(), "", "", "", "");
  if (fitting == nullptr) return false;
  table->AddProduct(fitting);
  // The branch is stretched first, as the fitting is turned to its end. Setting joint 0 comes
  // last, because the turn moves the fitting and would carry that joint off the point.
  branch->StretchJointPosition(j1, point);
  fitting->RotateToSituation(1, branch->GetGlobalJointSituation(j1), true);
  fitting->SetJointPosition(point, 0);
  side->ConnectToSide(fitting, 0);
  if (!Connect(table.get(), fitting, branch, 1, j1)) return false;
  MvSystemResolver::FixStraights(table.get());
  if (!controller.HasCorrectFit(table.get())) return false;
  workingTable->Set(table.get());
  return true;
}

// Works as JoinRectBranch does, but for a branch with a round end, and here a refused side
// connection ends the join.
bool MvSystemJoinTee::JoinRectCircTap() {
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  const std::unique_ptr<MvProductTable> table(CreateTemporaryTable(branch, main));
  const MvSituation j = branch != nullptr ? branch->GetGlobalJointSituation(j1) : MvSituation();
  const MvSystemFitController controller(table.get());
  auto* side = Cast<VRectSideProduct>(main);
  MvJoint* end = JointAt(branch, j1);
  if (side == nullptr || MvCircJoint::Cast(end) == nullptr) return false;
  const std::unique_ptr<MvJoint> world(branch->GetGlobalJoint(j1));
  AcGePoint3d point;
  if (!side->GetPossibleConnPoint(j.origin, j.xAxis, world.get(), point, false)) return false;
  // The kind of the branch's end decides the joint code asked for, and an end of another kind asks
  // without one.
  const std::string code = IsOfRegisteredClass<VCircFemale>(end)    ? "CeMa"
                           : IsOfRegisteredClass<VTransferEnd>(end) ? "CeTe"
                                                                    : "";
  MvProduct* tap =
      workspace->GetSelector()->NewProduct(VRectCircTap::gpDesc, end->GetDimension()->GetWidth(), "", code, "", "");
  if (tap == nullptr) return false;
  SetProperties(tap);
  // Turned to the branch's end first and then shifted onto the main, since the turn would move
  // joint 0 again. No return lies between the null test and AddProduct, so the bare pointer is not
  // lost.
  tap->RotateToSituation(1, j, true);
  tap->SetJointPosition(point, 0);
  table->AddProduct(tap);
  if (!side->ConnectToSide(tap, 0)) return false;
  if (!Connect(table.get(), tap, branch, 1, j1)) return false;
  MvSystemResolver::FixStraights(table.get());
  if (!controller.HasCorrectFit(table.get())) return false;
  workingTable->Set(table.get());
  return true;
}
