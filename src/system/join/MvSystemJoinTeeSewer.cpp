// The sewer branch solutions of the tee joiner: a tee of a sewer angle inserted into the
// main downstream of where the branch line passes it, with one bend that turns the
// branch towards the tee or, where no bend works, two bends made by an edge joiner; the
// candidates that fit are listed and one is applied.
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvDimension.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvRegUnits.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinEdges.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvErrorHandler.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using Owned = std::unique_ptr<MvProduct>;

// A branch end or main this steep counts as sloping.
constexpr double kSlope = 0.001;
// A main this steep counts as level.
constexpr double kLevel = 1e-5;
// Bends that turn by less or more than these (degrees) are not tried.
constexpr double kLeastTurn = 12.0;
constexpr double kMostTurn = 90.0;
// Plan axes whose lengths multiply to this or less leave no plan line.
constexpr double kNoPlanLine = 1e-6;

// Diameter of a circular section; 10 for any other or none.
double DiameterOf(MvProduct* product) {
  MvDimension* dimension = product->GetDimension();
  return MvCircDim::Cast(dimension) != nullptr ? dimension->GetWidth() : 10.0;
}

// Products keep "angle" in radians, while sewerAngles, the turn limits and the returned pairs are
// in degrees, so a stored angle passes through here before it is compared with them.
double AngleOf(MvProduct* fitting) { return RadToDeg(fitting->GetData("angle")); }

MvProduct* CloneOf(MvProduct* product) {
  return product != nullptr ? dynamic_cast<MvProduct*>(product->Clone()) : nullptr;
}

// The situation moved to plan: origin and first axis without their z.
MvSituation InPlan(MvSituation situation) {
  // The axis is not brought back to unit length, so its length tells how much of it lies in plan:
  // (0.6, 0, 0.8) becomes (0.6, 0, 0) with length 0.6, and a vertical axis becomes zero.
  situation.origin.z = 0.0;
  situation.xAxis.z = 0.0;
  return situation;
}

}  // namespace

// Runs up to four searches and goes on to the next while the list is still empty: one bend from
// the foot of the pick point, one bend from the crossing, two bends from the crossing, then a tee
// aimed at the branch end. The pairs hold tee and bend angles in degrees in the order of
// sewerSolutions, so a position in the result is the index that CreateSewerSolution takes.
std::vector<std::pair<double, double>> MvSystemJoinTee::FindSewerSolutions() {
  Clear();
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(branch, main));
  if (first == nullptr || second == nullptr) return {};
  const double branchDiameter = DiameterOf(first);
  const double mainDiameter = DiameterOf(second);
  if (!first->IsStretchable()) return {};
  firstSituation = first->GetGlobalJointSituation(j1);
  MvSituation m = second->GetGlobalJointSituation(1).Opposite();
  // std::abs(j1 - 1) gives the other joint, 1 for 0 and 0 for 1. Reversed, the far end's frame
  // runs along the branch towards its joined end, while e sits at the joined end itself.
  const MvSituation f = first->GetGlobalJointSituation(std::abs(j1 - 1)).Opposite();
  const MvSituation e = first->GetGlobalJointSituation(j1);
  const AcGePoint3d pick(pickPoint[0], pickPoint[1], pickPoint[2]);
  const AcGePoint3d foot = MvGe::ClosestPoint(second->StartPoint(), second->EndPoint(), pick);
  // All that is needed of first and second has been read into local values by now; each trial
  // further down makes a temporary table of its own.
  table.reset();

  AcGePoint3d xb;
  AcGePoint3d xm;
  if (!MvGe::ClosestPoints(f.origin, f.xAxis, m.origin, m.xAxis, xb, xm)) return {};
  // fall is negative where the main passes below the branch line, and rise is positive where the
  // branch climbs towards its joined end. With rise 0.02 and fall -5 the branch climbs away from a
  // main beneath it, so the search ends with an error.
  const double fall = (xm - xb).z;
  const double rise = e.xAxis.z;
  if ((rise > kSlope && fall < -kSlope) || (rise < -kSlope && fall > kSlope)) {
    AddCommandError("Branch is sloping in the wrong direction");
    return {};
  }
  // u runs downhill along a falling main, along a level one towards the pick point's
  // side of the crossing; the main's situation points the other way.
  const AcGeVector3d axis = m.xAxis;
  // For a level main with axis (1, 0, 0) and the pick at x = -5 from the crossing, the angle is
  // 180 degrees, m stays and u is (-1, 0, 0), towards the pick. With the pick at x = 5, m is
  // turned and u is (1, 0, 0).
  const bool keep = axis.z > 0.0 || (std::abs(axis.z) < kLevel && (pick - xm).angleTo(axis) > std::numbers::pi / 2);
  if (!keep) m.SetOpposite();
  const AcGeVector3d u = -m.xAxis;

  const double step = MvRegUnits::MeasureValue(25);
  // The shift along the main is t divided by the root of 2, so t = 100 moves the origin by about
  // 70.7; the axes stay those of m.
  const auto at = [&](const AcGePoint3d& from, double t) {
    MvSituation moved = m;
    moved.origin = MvGe::Polar(from, u, t / std::numbers::sqrt2);
    return moved;
  };
  if (u.angleTo(foot - xm) < std::numbers::pi / 2) {
    // The walk goes on after a hit. The overload skips angles already listed, so a tee angle keeps
    // the first position from the foot at which it fitted, and later positions can add other
    // angles.
    for (double t = 0.0; t < MvRegUnits::MeasureValue(2000); t += step)
      FindSewerSolutions(f, at(foot, t), branchDiameter, mainDiameter);
  }
  if (sewerSolutions.empty()) {
    for (double t = 0.0; t < MvRegUnits::MeasureValue(2000); t += step)
      FindSewerSolutions(f, at(xm, t), branchDiameter, mainDiameter);
  }
  for (double t = 0.0; sewerSolutions.empty() && t < MvRegUnits::MeasureValue(100); t += step)
    FindTwoBendSewerSolutions(f, at(xm, t), branchDiameter, mainDiameter);
  if (sewerSolutions.empty()) FindDirectSewerSolution(e, m, branchDiameter, mainDiameter);

  std::vector<std::pair<double, double>> angles;
  angles.reserve(sewerSolutions.size());
  // A pair without a bend is a two-bend solution and reports 0 as its bend angle.
  for (const auto& [tee, bend] : sewerSolutions)
    angles.emplace_back(AngleOf(tee), bend != nullptr ? AngleOf(bend) : 0.0);
  return angles;
}

// The tee sits at main.origin, v is the direction from there towards the branch line at the tried
// angle, and the bend goes to the corner where the two lines meet. The result tells whether the
// list holds anything, finds of earlier calls included, not whether this call added a pair.
bool MvSystemJoinTee::FindSewerSolutions(MvSituation branch, MvSituation main, double branchDiameter,
                                         double mainDiameter) {
  for (const double angle : sewerAngles) {
    bool listed = false;
    for (const auto& [tee, bend] : sewerSolutions) listed = listed || std::abs(AngleOf(tee) - angle) < 1e-9;
    if (listed) continue;
    AcGeVector3d v;
    if (!MvGe::IntersectRotVector(main.origin, main.xAxis, branch.origin, branch.xAxis, DegToRad(angle), v)) continue;
    v.normalize();
    AcGePoint3d onTee;
    AcGePoint3d corner;
    if (!MvGe::ClosestPoints(main.origin, v, branch.origin, branch.xAxis, onTee, corner)) continue;
    // With the tee 1000 from the branch's far end and the corner 1200 from it, the corner lies
    // farther off than the tee itself and the angle is dropped.
    if (onTee.distanceTo(branch.origin) > main.origin.distanceTo(branch.origin)) continue;
    // In plan the bend must not lie beyond the main.
    const MvSituation branchPlan = InPlan(branch);
    const MvSituation mainPlan = InPlan(main);
    AcGePoint3d cornerPlan = corner;
    cornerPlan.z = 0.0;
    AcGePoint3d onMainPlan;
    AcGePoint3d onBranchPlan;
    // A vertical axis has plan length 0, so the length test comes first and lets such a candidate
    // pass this check. Otherwise, with the main crossed 800 from the far end in plan, a corner at
    // 900 is dropped.
    if (branchPlan.xAxis.length() * mainPlan.xAxis.length() > kNoPlanLine &&
        MvGe::ClosestPoints(mainPlan.origin, mainPlan.xAxis, branchPlan.origin, branchPlan.xAxis, onMainPlan,
                            onBranchPlan) &&
        branchPlan.origin.distanceTo(cornerPlan) > branchPlan.origin.distanceTo(onMainPlan))
      continue;
    // v points from the tee back to the corner, against the run of the branch, so the turn is what
    // the angle lacks to 180 degrees: 135 gives a bend of 45, and 175 gives 5, which is too
    // little.
    const double turn = RadToDeg(std::abs(branch.xAxis.angleTo(v) - std::numbers::pi));
    if (turn < kLeastTurn || turn > kMostTurn) continue;
    MvProduct* bend = NewBend(turn, joinDimension.get(), corner, branch.xAxis, v, branch.yAxis);
    SetProperties(bend);
    MvProduct* tee = NewTee(angle, mainDiameter, branchDiameter, main.origin, main.xAxis, -v);
    SetProperties(tee);
    AddSewerPair(tee, bend);
  }
  return !sewerSolutions.empty();
}

bool MvSystemJoinTee::FindTwoBendSewerSolutions(MvSituation branch, MvSituation main, double branchDiameter,
                                                double mainDiameter) {
  AcGePoint3d projected;
  if (!MvGe::Project(main.xAxis, main.origin, main.xAxis, branch.origin, projected)) return false;
  const AcGeVector3d w = branch.xAxis.normal();
  for (const double angle : sewerAngles) {
    MvProduct* tee = NewTee(angle, mainDiameter, branchDiameter, main.origin, main.xAxis, w);
    SetProperties(tee);
    AddSewerPair(tee, nullptr);
  }
  return !sewerSolutions.empty();
}

// The tee angle comes from the line to the branch end, not from sewerAngles, and the bend sits on
// that end. With main axis (1, 0, 0) and the end at (300, 300, 0) from its origin the tee gets 45
// degrees; a branch pointing along (0, -1, 0) then needs a bend of 45.
bool MvSystemJoinTee::FindDirectSewerSolution(MvSituation end, MvSituation main, double branchDiameter,
                                              double mainDiameter) {
  const AcGeVector3d v = (end.origin - main.origin).normal();
  const double teeAngle = RadToDeg(main.xAxis.angleTo(v));
  if (teeAngle > 90.0) return false;
  Owned tee(NewTee(teeAngle, mainDiameter, branchDiameter, main.origin, main.xAxis, -v));
  SetProperties(tee.get());
  const double turn = RadToDeg(end.xAxis.angleTo(-v));
  if (turn > 90.0) return false;
  MvProduct* bend = NewBend(turn, joinDimension.get(), end.origin, end.xAxis, v, end.yAxis);
  SetProperties(bend);
  AddSewerPair(tee.release(), bend);
  return !sewerSolutions.empty();
}

void MvSystemJoinTee::AddSewerPair(MvProduct* tee, MvProduct* bend) {
  Owned ownTee(tee);
  Owned ownBend(bend);
  if (ownTee == nullptr) return;
  MvProduct* straight = nullptr;
  // CreateSewerSolution uses up the products it is given, so the trial gets clones and the
  // originals stay for the list. The trial table is thrown away; a refused pair is deleted with
  // its owners here.
  const std::unique_ptr<MvProductTable> trial(
      CreateSewerSolution(CloneOf(tee), CloneOf(bend), straight, nullptr));
  if (trial == nullptr || !IsUniquePair(tee, bend)) return;
  sewerSolutions.emplace_back(ownTee.release(), ownBend.release());
}

bool MvSystemJoinTee::IsUniquePair(MvProduct* tee, MvProduct*) {
  // The bend plays no part: of two pairs whose tees snap to the same angle, the one listed first
  // stays.
  const double snapped = MvGe::GetDiscreteBendAngle(tee->GetData("angle"));
  for (const auto& [listed, bend] : sewerSolutions)
    if (MvGe::GetDiscreteBendAngle(listed->GetData("angle")) == snapped) return false;
  return true;
}

// Takes over tee and bend and works in a temporary copy, so a failure returns null and leaves
// nothing to undo there. The caller owns the returned table; straight points into it, and stays
// null for a two-bend solution.
MvProductTable* MvSystemJoinTee::CreateSewerSolution(MvProduct* tee, MvProduct* bend, MvProduct*& straight,
                                                     std::set<std::string>* handles) {
  straight = nullptr;
  Owned ownTee(tee);
  Owned ownBend(bend);
  MvProduct* branch = nullptr;
  MvProduct* main = nullptr;
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(branch, main));
  const MvSystemFitController controller(table.get());
  // Gathered before the tee and bend go in, so the set names the copied products and not the new
  // ones.
  if (handles != nullptr) {
    for (MvProductTableIterator it(table.get()); !it.Done(); it.Next())
      if (MvProduct* product = it.GetCurrentProduct()) handles->insert(product->handle.text);
  }
  if (ownTee == nullptr || first == nullptr || second == nullptr) return nullptr;
  MvProductTable* t = table.get();
  MvSelector* selector = workspace->GetSelector();
  const MvProductId mainId = second->GetId();
  MvProduct* placedTee = ownTee.release();
  t->AddProduct(placedTee);
  const auto split = [&] {
    MvProduct* piece = nullptr;
    bool ok = BreakUpStraight(selector, mainId, placedTee->GetId(), t, piece);
    // Trials set resultId as well, so it belongs to whichever solution was built last.
    if (piece != nullptr) resultId = piece->GetId();
    return ok && MvSystemResolver::ControlProductConnections(placedTee, t, selector, nullptr);
  };

  if (ownBend != nullptr) {
    MvProduct* placedBend = ownBend.release();
    t->AddProduct(placedBend);
    first->ConnectWith(placedBend, j1, 0);
    Owned piece(selector->NewProduct(VCircStraight::gpDesc, joinDiameter, "", "", "", ""));
    if (piece == nullptr) return nullptr;
    // The straight runs from the bend to the tee.
    piece->RotateToSituation(0, placedBend->GetGlobalJointSituation(1), true);
    piece->StretchJointPosition(1, placedTee->GetGlobalJointPosition(1));
    SetProperties(piece.get());
    MvProduct* added = piece.release();
    t->AddProduct(added);
    added->ConnectWith(placedBend, 0, 1);
    // The joints run branch j1 to bend 0, bend 1 to straight 0, straight 1 to tee 1. The main is
    // split only once the tee is connected.
    const bool ok = Connect(t, placedTee, added, 1, 1) && split();
    MvSystemResolver::FixStraights(t);
    if (!ok || !controller.HasCorrectFit(t)) return nullptr;
    straight = added;
    return table.release();
  }

  const bool ok = split();
  MvSystemResolver::FixStraights(t);
  if (!ok || !controller.HasCorrectFit(t)) return nullptr;
  // The branch reaches the tee through two bends.
  MvSystemJoinEdges edges(workspace, t, first->GetId(), placedTee->GetId(), j1, 1);
  edges.SetPropertyProduct(first);
  const std::size_t found = edges.FindTwoBendSolutions().size();
  if (found == 0) return nullptr;
  // The last solution found is taken: with three found, index 2.
  const std::unique_ptr<MvProductTable> completed(edges.CreateTwoBendSolution(static_cast<int>(found) - 1, nullptr));
  if (completed == nullptr) return nullptr;
  t->Set(completed.get());
  return table.release();
}

MvProductTable* MvSystemJoinTee::CreateSewerSolution(int index, std::set<std::string>* handles) {
  if (index < 0 || index >= static_cast<int>(sewerSolutions.size())) return nullptr;
  const auto& [tee, bend] = sewerSolutions[static_cast<std::size_t>(index)];
  MvProduct* straight = nullptr;
  return CreateSewerSolution(CloneOf(tee), CloneOf(bend), straight, handles);
}

bool MvSystemJoinTee::CreateSewerSolution(int index) {
  // The list is built afresh because the index counts into it. Its trials also run before the
  // chosen solution is built, so they cannot overwrite the resultId that solution sets.
  FindSewerSolutions();
  const std::unique_ptr<MvProductTable> solution(CreateSewerSolution(index, nullptr));
  if (solution == nullptr) return false;
  workingTable->Set(solution.get());
  return true;
}
