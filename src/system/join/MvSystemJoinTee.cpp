/*
 * Joins a branch end to a main duct by working out, in temporary copies of the product table,
 * where the branch's axis meets the main and which bends could bring it there square. DoJoin runs
 * the tries in a fixed order and the first success ends it. The direct and one-bend tries share
 * one path: Measure reads positions from a copy, FindSolutionsForTee turns them into a placement
 * and trial bends, CreateTeeSolution builds a table, and only a table it returns is written back
 * with Set. The aim flag, the join size and the result id are members shared by these steps, so
 * aim must be set before a copy is made.
 */
#include "system/join/MvSystemJoinTee.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectSideProduct.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineSewer.h"
#include "settings/MvProjectSettings.h"
#include "system/join/MvSystemJoinEdges.h"
#include "util/MvErrorHandler.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::IsOfRegisteredClass;

namespace {

// The angle tolerance of a sewer system's direct try (degrees).
constexpr double kSewerDirectTolerance = 0.1;
// A branch approaches in the main's sense below a right angle less this (radians).
constexpr double kSenseMargin = 1e-7;
// How far behind the branch's far joint a bend's corner may lie.
constexpr double kBehindAllowance = 5.0;
// The share of the longest flexible connection that a joiner bridges.
constexpr double kFlexReach = 0.9;

// Puts the process's angle tolerance back when the scope ends, also on an exception.
class ToleranceGuard {
 public:
  // The tolerance is one static value for the whole process, so a change made for one try would
  // reach all other geometry tests if it were not put back.
  ToleranceGuard() : saved(MvGe::angleTolerance) {}
  // Not copyable, because a second guard would write the saved value back a second time, at a
  // moment of its own.
  ToleranceGuard(const ToleranceGuard&) = delete;
  ToleranceGuard& operator=(const ToleranceGuard&) = delete;
  ~ToleranceGuard() { MvGe::angleTolerance = saved; }

 private:
  double saved;
};

// The bend's angle snapped to whole degrees: by the discipline for the size when asked
// and the bend has one, else by the global bend angles.
double WholeDegrees(MvProduct* bend, double size, bool byDiscipline) {
  const double radians = bend->GetData("angle");
  MvDisciplineBase* discipline = byDiscipline ? bend->GetDiscipline() : nullptr;
  const double snapped = discipline != nullptr ? MvGe::GetDiscreteBendAngle(radians, size, discipline)
                                               : MvGe::GetDiscreteBendAngle(radians);
  // The result is a key for finding a bend again, not its exact angle: a snapped 22.5 becomes 22.
  // Whole numbers can be compared with == by the callers.
  return std::trunc(snapped);
}

void DeleteAll(std::vector<MvProduct*>& products) {
  for (MvProduct* product : products) delete product;
  products.clear();
}

}  // namespace

bool MvSystemJoinTee::connectWithoutRectSaddle = false;

MvSystemJoinTee::MvSystemJoinTee(MvWorkspace* workspace, MvProductTable* workingTable, MvProductId branchId,
                                 MvProductId mainId, int branchJoint, bool tap, bool turnBranch,
                                 bool disciplineAngles)
    : MvSystemJoin(workspace, workingTable, branchId, mainId, branchJoint, -1),
      tap(tap),
      turnBranch(turnBranch),
      disciplineAngles(disciplineAngles) {}

MvSystemJoinTee::MvSystemJoinTee(const MvSystemJoinTee& other) : MvSystemJoin(other) { CopyOwn(other); }

MvSystemJoinTee::MvSystemJoinTee(MvSystemJoinTee&& other) noexcept : MvSystemJoin(std::move(other)) {
  // The base move takes only the base part of other, so the flags and the solution list are still
  // there to be taken.
  MoveOwn(other);
}

MvSystemJoinTee& MvSystemJoinTee::operator=(const MvSystemJoinTee& other) {
  // Without this test Clear would delete the very solutions that CopyOwn is about to copy.
  if (this == &other) return *this;
  MvSystemJoin::operator=(other);
  // The old solutions go before the list is overwritten, since the list holds plain pointers and
  // nothing else would delete them.
  Clear();
  CopyOwn(other);
  return *this;
}

MvSystemJoinTee& MvSystemJoinTee::operator=(MvSystemJoinTee&& other) noexcept {
  if (this == &other) return *this;
  MvSystemJoin::operator=(std::move(other));
  Clear();
  MoveOwn(other);
  return *this;
}

MvSystemJoinTee::~MvSystemJoinTee() { Clear(); }

void MvSystemJoinTee::CopyFlags(const MvSystemJoinTee& other) {
  for (int c = 0; c < 3; ++c) pickPoint[c] = other.pickPoint[c];
  tap = other.tap;
  resultId = other.resultId;
  doJoinFlag = other.doJoinFlag;
  turnBranch = other.turnBranch;
  disciplineAngles = other.disciplineAngles;
  ascendingAngles = other.ascendingAngles;
}

void MvSystemJoinTee::CopyOwn(const MvSystemJoinTee& other) {
  CopyFlags(other);
  sewerSolutions = CopySolutions(other.sewerSolutions);
}

void MvSystemJoinTee::MoveOwn(MvSystemJoinTee& other) {
  CopyFlags(other);
  sewerSolutions = std::move(other.sewerSolutions);
  // Both objects delete what their list holds, so the source's list has to be empty for certain,
  // not merely moved from.
  other.sewerSolutions.clear();
}

void MvSystemJoinTee::Clear() { DeleteSolutions(sewerSolutions); }

MvProductTable* MvSystemJoinTee::CreateTemporaryTable(MvProduct*& branch, MvProduct*& main) {
  return CreateOwnTemporaryTable(branch, main);
}

// The order matters: the branch fitting is aimed first, so that the straight put on its joint
// follows the new direction. Both changes touch only the target copy.
bool MvSystemJoinTee::SetTemporaryTable(MvProductTable& source, MvProductTable& target, MvProduct*& branch,
                                        MvProduct*& main) {
  MvSystemJoin::SetTemporaryTable(source, target, branch, main);
  if (aim && branch != nullptr && main != nullptr)
    AimProduct(&target, branch, j1, main->GetGlobalJointPosition(0), main->GetGlobalJointPosition(1));
  if (MvProduct* straight = StraightInserted(&target, branch, j1, true)) {
    branch = straight;
    // Measure reads the branch through first, so it must name the inserted straight; otherwise the
    // ray would come from the product behind it.
    first = straight;
  }
  return true;
}

bool MvSystemJoinTee::SetTemporaryTable(MvProductTable& target, MvProduct*& branch, MvProduct*& main) {
  return SetTemporaryTable(*workingTable, target, branch, main);
}

// What the placement users measure in a tee table copy before it goes again.
struct MvSystemJoinTee::Approach {
  AcGePoint3d start;
  AcGePoint3d end;
  MvSituation ray;
  bool plenum = false;
  bool sideProduct = false;
  bool flatOval = false;
  // Where a side product offers the branch a connection, when the tap flag allows it.
  bool sideFallback = false;
  MvSituation sidePlacement;
};

// Fills the approach with values only, because the table copy and its products are destroyed on
// return.
bool MvSystemJoinTee::Measure(Approach& approach) {
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  const std::unique_ptr<MvProductTable> table(CreateTemporaryTable(branch, main));
  if (first == nullptr || second == nullptr) return false;
  approach.start = second->StartPoint();
  approach.end = second->EndPoint();
  // The joint index is 0 or 1, so abs(j1 - 1) is the other end: 0 gives 1 and 1 gives 0. Reversed,
  // that joint's frame becomes a ray from the far end through the branch to the end being joined.
  approach.ray = first->GetGlobalJointSituation(std::abs(j1 - 1));
  approach.ray.SetOpposite();
  approach.plenum = IsOfRegisteredClass<VPlenumChamber>(second);
  approach.flatOval = IsOfRegisteredClass<VFlatOvalStraight>(second);
  approach.sideProduct = IsOfRegisteredClass<VRectSideProduct>(second);
  // The fallback lets a side product be joined where the axes give no placement. The cast below
  // rests on the class test made here.
  if (tap && approach.sideProduct) {
    approach.sideFallback = true;
    approach.sidePlacement = approach.ray.Opposite();
    const std::unique_ptr<MvJoint> joint(first->GetGlobalJoint(j1));
    AcGePoint3d point = approach.sidePlacement.origin;
    static_cast<VRectSideProduct*>(second)->GetPossibleConnPoint(approach.ray.origin, approach.ray.xAxis, joint.get(),
                                                                 point, false);
    approach.sidePlacement.origin = point;
  }
  return true;
}

bool MvSystemJoinTee::IsSewer(MvDisciplineBase* discipline) {
  return discipline != nullptr && MvDisciplineSewer::Cast(discipline) != nullptr;
}

AcGeVector3d MvSystemJoinTee::SquareTo(const AcGeVector3d& first, const AcGeVector3d& direction) {
  // Takes away the part of direction that lies along x: for x = (1,0,0) and direction (3,4,0),
  // (0,4,0) is left, giving (0,1,0). A parallel direction leaves nothing, so an arbitrary
  // perpendicular is used.
  const AcGeVector3d x = first.normal();
  const AcGeVector3d y = direction - x * direction.dotProduct(x);
  return y.isZeroLength() ? x.perpVector() : y.normal();
}

bool MvSystemJoinTee::DoJoin(MvProductId& result, bool ascending, bool keepTolerance, bool aimBranch) {
  // Cleared first so that no id of an earlier join can be reported; result itself is written only
  // on success.
  resultId = MvProductId();
  ascendingAngles = ascending;
  first = workingTable->GetProduct(firstId);
  second = workingTable->GetProduct(secondId);
  bool joined = TryConnectFlex();
  const MvContextSystem* system = workspace->GetSettings()->GetSystem(workspace->GetSelector()->GetSystem().c_str());
  const std::unique_ptr<MvDisciplineBase> discipline(MvContextSystem::DisciplineOf(system));
  const bool sewer = IsSewer(discipline.get());
  {
    // The scope ends before the sewer and one-bend tries, so these run with the caller's tolerance
    // again. The flexible try above has already run with it too.
    const ToleranceGuard guard;
    if (!keepTolerance && sewer) MvGe::angleTolerance = kSewerDirectTolerance;
    if (!joined) {
      joined = TryConnectDirectly(aimBranch);
      if (!joined) AddCommandError("Couldn't connect directly");
    }
  }
  if (!joined) {
    if (sewer) {
      joined = CreateSewerSolution(0);
    } else {
      joined = TryConnectWithOneBend();
      if (!joined) AddCommandError("Couldn't connect using a 90 degree bend");
    }
  }
  if (joined) result = resultId;
  return joined;
}

bool MvSystemJoinTee::FindSolutionsForTee(AcGePoint3d start, AcGePoint3d end, MvSituation branchRay,
                                          std::vector<MvProduct*>& bends, MvSituation& placement) {
  // Only the direction is taken from end; a meeting point beyond it is not turned down here. Each
  // false return comes before the first bend is made, so a caller then has nothing to delete.
  const AcGeVector3d d = (end - start).normal();
  AcGePoint3d onMain;
  AcGePoint3d onBranch;
  if (!MvGe::ClosestValidPoints(start, d, branchRay.origin, branchRay.xAxis, onMain, onBranch)) return false;
  const AcGeVector3d back = -branchRay.xAxis;
  const AcGeVector3d normal = d.crossProduct(back);
  // Turning d a quarter about d x back gives the side of the main the branch comes from: d =
  // (1,0,0) and a ray along (0,-1,0) give the normal (0,0,1) and the second axis (0,1,0). Parallel
  // axes have no such normal, so any perpendicular serves.
  AcGeVector3d towardsBranch = normal.isZeroLength() ? d.perpVector() : d;
  if (!normal.isZeroLength()) towardsBranch.rotateBy(std::numbers::pi / 2, normal);
  placement = MvSituation(onMain, d, towardsBranch.normal());
  // With d at 60 degrees to the ray the first axis becomes -d, at 120 degrees to it; at a right
  // angle d stays, and the margin keeps rounding from flipping it.
  if (d.angleTo(branchRay.xAxis) < std::numbers::pi / 2 - kSenseMargin) placement.xAxis = -d;

  std::vector<double> angles = MvGe::circAngles;
  MvProduct* main = workingTable->GetProduct(secondId);
  MvDisciplineBase* mainDiscipline = main != nullptr ? main->GetDiscipline() : nullptr;
  // The global angles hold unless the main has a discipline that is a sewer or the flag asks for
  // discipline angles; then its own list for the join diameter replaces them.
  if (mainDiscipline != nullptr && (disciplineAngles || IsSewer(mainDiscipline))) {
    angles.clear();
    mainDiscipline->GetPossibleAngles(joinDiameter, angles);
  }
  // The gap between the two axes at their closest points, which the piece after the bend has to
  // cross.
  const double h = onMain.distanceTo(onBranch);
  for (const double angle : angles) {
    // Near zero the tangent vanishes and the corner would run far away; at 1 degree it already
    // lies about 57 times h back.
    if (angle < 1.0) continue;
    // Distance from the closest point back along the branch to the bend's corner. For h = 300, 45
    // degrees gives 300, 30 degrees about 520 and 90 degrees practically 0.
    const double back = h / std::tan(DegToRad(angle));
    const AcGePoint3d corner = MvGe::Polar(onBranch, -branchRay.xAxis, back);
    // A corner further back than the branch's far end, beyond the allowance, would need more
    // branch than there is. A corner at the closest point itself skips this test.
    if (corner.distanceTo(onBranch) > MvGe::DistTol() &&
        !MvGe::IsInBetween(branchRay.origin, onBranch, corner, kBehindAllowance))
      continue;
    // The piece from corner to main must meet the main square. Stepping back along the branch
    // keeps that only when the branch itself runs square to the main, so for a slanting, skew
    // branch the 90 degree bend is what remains.
    if (!IsPerpendicular(onMain - corner, d)) continue;
    MvProduct* bend =
        NewBend(angle, joinDimension.get(), corner, branchRay.xAxis, corner - onMain, branchRay.yAxis);
    if (bend == nullptr) continue;
    SetProperties(bend);
    bends.push_back(bend);
  }
  // True means that a placement was found, even when no angle gave a bend; the direct try needs no
  // more than that.
  return true;
}

MvProductTable* MvSystemJoinTee::CreateDirectSolution(bool aimBranch) {
  // Stored before Measure, because SetTemporaryTable reads the flag while making the copy. It
  // keeps its value for the copies of later tries.
  aim = aimBranch;
  Approach approach;
  if (!Measure(approach)) return nullptr;
  if (aimBranch && approach.sideProduct) return nullptr;  // flat-oval straights among them
  MvSituation placement;
  if (approach.plenum) {
    if (approach.sideFallback) placement = approach.sidePlacement;
  } else {
    std::vector<MvProduct*> bends;
    const bool found = FindSolutionsForTee(approach.start, approach.end, approach.ray, bends, placement);
    // Only the placement is wanted here; the bends are a by-product of the shared search.
    DeleteAll(bends);
    if (!found) {
      if (!approach.sideFallback) return nullptr;
      placement = approach.sidePlacement;
    }
  }
  // The null bend asks for the fitting directly on the branch.
  return CreateTeeSolution(nullptr, placement);
}

bool MvSystemJoinTee::TryConnectDirectly(bool aimBranch) {
  const std::unique_ptr<MvProductTable> solution(CreateDirectSolution(aimBranch));
  if (solution == nullptr) return false;
  workingTable->Set(solution.get());
  return true;
}

// Builds a full trial table for each bend and keeps only the angle of those that fit;
// CreateOneBendSolution builds the chosen one again. An empty list means that no placement or no
// fitting bend was found.
std::vector<double> MvSystemJoinTee::FindOneBendSolutions() {
  std::vector<double> angles;
  Approach approach;
  if (!Measure(approach)) return angles;
  std::vector<MvProduct*> bends;
  MvSituation placement;
  if (!FindSolutionsForTee(approach.start, approach.end, approach.ray, bends, placement)) return angles;
  const auto tryBend = [&](MvProduct* bend, bool byDiscipline) {
    const std::unique_ptr<MvProductTable> solution(CreateTeeSolution(bend, placement));
    if (solution == nullptr) return false;
    angles.push_back(WholeDegrees(bend, joinDiameter, byDiscipline));
    // True ends the search, so with the flag set the list holds at most one angle and the search
    // direction decides which.
    return stopWhenBestSolutionFound;
  };
  if (ascendingAngles) {
    for (MvProduct* bend : bends)
      if (tryBend(bend, disciplineAngles)) break;
  } else {
    // Backwards through the bends, which stand in the order of the angle list.
    for (auto it = bends.rbegin(); it != bends.rend(); ++it)
      if (tryBend(*it, true)) break;
  }
  DeleteAll(bends);
  return angles;
}

MvProductTable* MvSystemJoinTee::CreateOneBendSolution(double angle) {
  Approach approach;
  if (!Measure(approach)) return nullptr;
  std::vector<MvProduct*> bends;
  MvSituation placement;
  if (!FindSolutionsForTee(approach.start, approach.end, approach.ray, bends, placement)) return nullptr;
  MvProduct* chosen = nullptr;
  // If several bends come to the same whole degree, the last one is built.
  for (MvProduct* bend : bends)
    if (WholeDegrees(bend, joinDiameter, true) == angle) chosen = bend;
  MvProductTable* solution = chosen != nullptr ? CreateTeeSolution(chosen, placement) : nullptr;
  // The bends are deleted after the build, not before, since the chosen one is read by it.
  DeleteAll(bends);
  return solution;
}

bool MvSystemJoinTee::TryConnectWithOneBend() {
  const std::vector<double> angles = FindOneBendSolutions();
  if (angles.empty()) return false;
  // The first angle found is the default, and the preferred one wins if it fits too: with 30, 45
  // and 90 found, a preference of 45 gives 45, one of 60 gives 30.
  double angle = angles.front();
  for (const double found : angles)
    if (found == preferredBendAngle) angle = preferredBendAngle;
  const std::unique_ptr<MvProductTable> solution(CreateOneBendSolution(angle));
  if (solution == nullptr) return false;
  workingTable->Set(solution.get());
  return true;
}

bool MvSystemJoinTee::ValidateIfAConnectionIsPossible() {
  Approach approach;
  if (!Measure(approach)) return false;
  std::vector<MvProduct*> bends;
  MvSituation placement;
  const bool found = FindSolutionsForTee(approach.start, approach.end, approach.ray, bends, placement);
  DeleteAll(bends);
  return found || approach.sideFallback;
}

bool MvSystemJoinTee::TryConnectFlex() {
  const FlexConnectionSetting& flex = workspace->GetSettings()->flexConnection;
  if (flex.flexMode == FlexConnectionSetting::eNoFlex) return false;
  // All steps work on this local table, so any early return leaves the working table as it was.
  MvProductTable local;
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  // The base version is called by name to get a plain copy: this class's own could put a straight
  // in place of the branch, and the air terminal test needs the terminal itself.
  MvSystemJoin::SetTemporaryTable(*workingTable, local, branch, main);
  if (!CompatibleSystems(branch, main) || !IsAirTerminal(branch)) return false;
  const AcGePoint3d start = main->StartPoint();
  const AcGePoint3d end = main->EndPoint();
  const MvSituation terminalEnd = branch->GetGlobalJointSituation(j1);
  const AcGeVector3d along = main->situation.xAxis;
  // SetPickPoint has to come first, as the pick point starts at 0,0,0. The foot is kept on the
  // main's segment, even for a pick beyond its ends.
  const AcGePoint3d foot = MvGe::ClosestPoint(start, end, AcGePoint3d(pickPoint[0], pickPoint[1], pickPoint[2]));

  // The square direction from the main nearest the terminal, of four quarter turns.
  const AcGeVector3d v = (terminalEnd.origin - foot).normal();
  AcGeVector3d direction = along.perpVector();
  AcGeVector3d best = direction;
  for (int turn = 1; turn < 4; ++turn) {
    direction.rotateBy(std::numbers::pi / 2, along);
    if (direction.angleTo(v) < best.angleTo(v)) best = direction;
  }

  // A copy of the index is passed, as j1 must go on naming the terminal's joint for the distance
  // test and the edge join below.
  int joint = j1;
  MvProduct* stub = StraightInserted(&local, branch, joint, true);
  if (stub == nullptr) return false;
  const MvProductId stubId = stub->GetId();
  // Freed from the terminal first, so that the stub can be given its length and moved until its
  // joint 1 lies on the main at the foot.
  stub->DisconnectAll(&local);
  stub->SetLength(foot.distanceTo(terminalEnd.origin));
  stub->RotateToSituation(1, MvSituation(foot, best, along), true);

  // A second joiner treats the stub as the branch and the local table as its working table, so its
  // success changes only the copy. Joint 1 is the stub end at the main.
  MvSystemJoinTee nested(workspace, &local, stubId, secondId, 1, tap, false, false);
  nested.SetPropertyProduct(local.GetProduct(firstId));
  if (!nested.TryConnectDirectly(false)) return false;
  resultId = nested.resultId;

  // The nested join replaced the table's products: find them again.
  branch = local.GetProduct(firstId);
  stub = local.GetProduct(stubId);
  if (branch == nullptr || stub == nullptr) return false;
  MvProductConnection* record = nullptr;
  MvProduct* outlet = stub->GetConnProduct(1, &local, record);
  MvProductId from = stubId;
  int fromJoint = 0;
  // The fitting is near enough if its opening lies within 0.9 of the longest flexible duct: with a
  // limit of 1000, 850 drops the stub and runs the duct from the fitting, while 950 keeps the stub
  // and starts from its joint 0.
  if (outlet != nullptr && outlet->GetGlobalJointPosition(record->otherJointIndex)
                                   .distanceTo(branch->GetGlobalJointPosition(j1)) < kFlexReach * flex.maxFlexLength) {
    // The id and joint are read before DisconnectAll, which takes apart the connection that record
    // describes.
    from = outlet->GetId();
    fromJoint = record->otherJointIndex;
    stub->DisconnectAll(&local);
    stub->deleted = true;
  }
  MvSystemJoinEdges edges(workspace, &local, firstId, from, j1, fromJoint);
  edges.SetPropertyProduct(branch);
  if (!edges.TryConnectFlex()) return false;
  // Reached only when both the tee and the flexible duct have succeeded, so the working table
  // never receives a tee without its duct.
  workingTable->Set(&local);
  return true;
}
