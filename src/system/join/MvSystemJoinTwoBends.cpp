// The two-bend solutions of the edge joiner: candidate pairs of bends, each tried as a
// whole solution in a table copy, and the solution of a chosen pair built or applied.
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "filing/MvDimension.h"
#include "filing/MvRectDim.h"
#include "joint/MvJoint.h"
#include "product/MvProductTable.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinEdges.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

// The searches ask for angles of this size, whatever the ducts' own size.
constexpr double kSearchSize = 200.0;
// Search angles below this (degrees) make no bend.
constexpr double kLeastAngle = 1.0;
// How far behind the other product's far end a second bend may still sit.
constexpr double kBehindAllowance = 5.0;
// Corners closer than this coincide.
constexpr double kSameCorner = 1e-6;
// Rectangular bends whose joints lie closer than this meet without a straight.
constexpr double kMeetingDistance = 0.1;

using Owned = std::unique_ptr<MvProduct>;

MvProduct* CloneProduct(MvProduct* product) { return dynamic_cast<MvProduct*>(product->Clone()); }

double AngleOf(MvProduct* bend) { return RadToDeg(bend->GetData("angle")); }

// The discipline of the selector's current system, a ventilation one when the project
// has no such system or it names none; owned by the caller.
std::unique_ptr<MvDisciplineBase> SearchDiscipline(MvWorkspace* workspace) {
  const MvContextSystem* system = workspace->GetSettings()->GetSystem(workspace->GetSelector()->GetSystem().c_str());
  std::unique_ptr<MvDisciplineBase> discipline(MvContextSystem::DisciplineOf(system));
  if (discipline == nullptr) discipline = std::make_unique<MvDisciplineVent>();
  return discipline;
}

// The search angles largest first, those below the least angle left out.
std::vector<double> SearchAngles(MvDisciplineBase* discipline) {
  std::vector<double> angles;
  discipline->GetPossibleAngles(kSearchSize, angles);
  std::vector<double> largestFirst;
  // The reverse walk relies on GetPossibleAngles filling the list in ascending order. Leaving out
  // angles below one degree also keeps a zero tangent out of the division in the closest-point
  // search.
  for (auto it = angles.rbegin(); it != angles.rend(); ++it)
    if (*it >= kLeastAngle) largestFirst.push_back(*it);
  return largestFirst;
}

}  // namespace

// Searches from the first product towards the second, then the other way round. The returned
// angles are in degrees and in the order of twoBendSolutions, so a position in the result is the
// index that CreateTwoBendSolution takes. Empty when a product or a dimension is missing.
std::vector<std::pair<double, double>> MvSystemJoinEdges::FindTwoBendSolutions() {
  Clear();
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  const std::unique_ptr<MvProductTable> table(CreateTemporaryTable(one, other));
  if (first == nullptr || second == nullptr) return {};
  const MvSituation s1 = first->GetGlobalJointSituation(j1);
  // std::abs(j2 - 1) turns joint 0 into 1 and 1 into 0, so this is the second product's other end,
  // reversed.
  const MvSituation s2 = second->GetGlobalJointSituation(std::abs(j2 - 1)).Opposite();
  const MvSituation e2 = second->GetGlobalJointSituation(j2);
  const MvSituation e1 = first->GetGlobalJointSituation(std::abs(j1 - 1)).Opposite();

  MvDimension* dimension = joinDimension.get();
  if (dimension == nullptr) dimension = first->GetDimension();
  if (dimension == nullptr) dimension = second->GetDimension();
  if (dimension == nullptr) return {};
  if (joinDimension == nullptr) SetDimension(dimension);
  const std::unique_ptr<MvDimension> dimensionA = CloneDimension(joinDimension.get());
  // With a rectangular join dimension the bend at the second product takes the dimension of the
  // joint it meets, which may differ from the join dimension.
  MvJoint* secondEnd = JointAt(second, j2);
  const std::unique_ptr<MvDimension> dimensionB =
      MvRectDim::Cast(joinDimension.get()) != nullptr && secondEnd != nullptr
          ? CloneDimension(secondEnd->GetDimension())
          : CloneDimension(joinDimension.get());

  FindTwoBendSolutionsInEdge(s1, s2, dimensionA.get(), dimensionB.get(), false);
  FindTwoBendSolutionsClosestPoint(s1, s2, dimensionA.get(), dimensionB.get(), false);
  // The roles are exchanged here, so the swapped flag puts the first product's bend in front
  // again. With stopWhenBestSolutionFound set, a pair listed by an earlier search makes these
  // calls leave their loops at once.
  FindTwoBendSolutionsInEdge(e2, e1, dimensionB.get(), dimensionA.get(), true);
  FindTwoBendSolutionsClosestPoint(e2, e1, dimensionB.get(), dimensionA.get(), true);
  firstSituation = e1;
  secondSituation = e2;

  std::vector<std::pair<double, double>> angles;
  angles.reserve(twoBendSolutions.size());
  for (const auto& [firstBend, secondBend] : twoBendSolutions)
    angles.emplace_back(AngleOf(firstBend), AngleOf(secondBend));
  return angles;
}

// Puts the near bend right at a's origin and the far bend where the turned direction meets b's
// line. The result tells whether the list holds a pair at all, including one from an earlier
// search.
bool MvSystemJoinEdges::FindTwoBendSolutionsInEdge(MvSituation a, MvSituation b, MvDimension* dimensionA,
                                                   MvDimension* dimensionB, bool swapped) {
  const std::unique_ptr<MvDisciplineBase> discipline = SearchDiscipline(workspace);
  for (const double angle : SearchAngles(discipline.get())) {
    if (stopWhenBestSolutionFound && !twoBendSolutions.empty()) break;
    AcGeVector3d v;
    if (!MvGe::IntersectRotVector(a.origin, a.xAxis, b.origin, b.xAxis, DegToRad(angle), v)) continue;
    // The far bend turns by what is missing from a straight run: with 135 degrees between b's axis
    // and v, |135 - 180| leaves a bend of 45 degrees. The turn may miss an available angle by less
    // than the angle tolerance, and the bend is then built with the snapped value.
    const double turn = std::abs(b.xAxis.angleTo(v) - std::numbers::pi);  // radians
    if (!MvGe::IsValidAngle(turn, kSearchSize, discipline.get())) continue;
    const double secondAngle = MvGe::GetDiscreteBendAngle(turn, kSearchSize, discipline.get());
    AcGePoint3d onFirstLine;
    AcGePoint3d corner;
    MvGe::ClosestPoints(a.origin, v, b.origin, b.xAxis, onFirstLine, corner);
    MvProduct* far = NewBend(secondAngle, dimensionB, corner, b.xAxis, v, b.yAxis);
    SetProperties(far);
    MvProduct* near = NewBend(angle, dimensionA, a.origin, a.xAxis, -v, a.yAxis);
    SetProperties(near);
    if (swapped)
      AddBendPair(far, near);
    else
      AddBendPair(near, far);
  }
  return !twoBendSolutions.empty();
}

// Puts the near bend where a's line comes closest to b's and moves the far bend along b's line
// until the connection makes the second angle. The first angle is not compared with the geometry
// here; the trial in AddBendPair decides whether the pair holds.
bool MvSystemJoinEdges::FindTwoBendSolutionsClosestPoint(MvSituation a, MvSituation b, MvDimension* dimensionA,
                                                         MvDimension* dimensionB, bool swapped) {
  const std::unique_ptr<MvDisciplineBase> discipline = SearchDiscipline(workspace);
  const std::vector<double> angles = SearchAngles(discipline.get());
  for (const double firstAngle : angles) {
    if (stopWhenBestSolutionFound && !twoBendSolutions.empty()) break;
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (MvGe::ClosestPoints(a.origin, a.xAxis, b.origin, b.xAxis, p1, p2)) {
      if (!MvGe::ClosestValidPoints(a.origin, a.xAxis, b.origin, b.xAxis, p1, p2)) continue;
    } else {
      // Parallel lines: the bends sit halfway along the distance of the two origins.
      const AcGeVector3d w = (b.origin - a.origin).normal();
      // Folding beta to at most 90 degrees keeps m from going negative. From (0, 0) along +x to
      // (1000, 300) along -x, the distance along the axis is 1000 and m is 500, which gives p1
      // (500, 0) and p2 (500, 300).
      double beta = a.xAxis.angleTo(w);
      if (beta >= std::numbers::pi / 2) beta = std::numbers::pi - beta;
      const double m = std::cos(beta) * a.origin.distanceTo(b.origin) / 2;
      p1 = MvGe::Polar(a.origin, a.xAxis, m);
      p2 = MvGe::Polar(b.origin, b.xAxis, m);
    }
    for (const double secondAngle : angles) {
      if (stopWhenBestSolutionFound && !twoBendSolutions.empty()) break;
      // In the parallel example a second angle of 45 degrees gives back = 300 and q (800, 300), so
      // the connection from p1 runs at 45 degrees to both lines.
      const double back = p1.distanceTo(p2) / std::tan(DegToRad(secondAngle));
      const AcGePoint3d q = MvGe::Polar(p2, -b.xAxis, back);
      // The allowance covers the detour there and back: 30 degrees in the example puts q near x =
      // 1020, behind b's origin, and 539 against 505 fails. Lines that meet have p1 = p2, so q
      // falls on p1 and leaves the bends no direction.
      if (!MvGe::IsInBetween(b.origin, p2, q, kBehindAllowance) || p1.distanceTo(q) <= kSameCorner) continue;
      MvProduct* near = NewBend(firstAngle, dimensionA, p1, a.xAxis, p1 - q, a.yAxis);
      MvProduct* far = NewBend(secondAngle, dimensionB, q, b.xAxis, q - p1, b.yAxis);
      SetProperties(near);
      SetProperties(far);
      if (swapped)
        AddBendPair(far, near);
      else
        AddBendPair(near, far);
    }
  }
  return !twoBendSolutions.empty();
}

// Takes ownership of both bends and deletes them unless the trial succeeds and the angle pair is
// new. The trial gets clones because CreateTwoBendSolution takes over its bends and the trial
// table is thrown away.
void MvSystemJoinEdges::AddBendPair(MvProduct* firstBend, MvProduct* secondBend) {
  Owned a(firstBend);
  Owned b(secondBend);
  if (a == nullptr || b == nullptr) return;
  MvProduct* straight = nullptr;
  const std::unique_ptr<MvProductTable> trial(
      CreateTwoBendSolution(CloneProduct(a.get()), CloneProduct(b.get()), straight, nullptr));
  if (trial == nullptr || !IsUniquePair(a.get(), b.get())) return;
  twoBendSolutions.emplace_back(a.release(), b.release());
}

// Compares snapped angles only, not positions, so of two pairs with equal angles the one found
// first stays. Order counts: 30 and 60 is another pair than 60 and 30.
bool MvSystemJoinEdges::IsUniquePair(MvProduct* firstBend, MvProduct* secondBend) {
  const auto snapped = [](MvProduct* bend) { return MvGe::GetDiscreteBendAngle(bend->GetData("angle")); };
  const double firstAngle = snapped(firstBend);
  const double secondAngle = snapped(secondBend);
  for (const auto& [listedFirst, listedSecond] : twoBendSolutions) {
    if (snapped(listedFirst) == firstAngle && snapped(listedSecond) == secondAngle)
      return false;
  }
  return true;
}

// Takes ownership of both bends on every path, failures included, and returns a table the caller
// owns, or null. On success straight points to the piece between the bends, or stays null when
// they meet directly.
MvProductTable* MvSystemJoinEdges::CreateTwoBendSolution(MvProduct* firstBend, MvProduct* secondBend,
                                                         MvProduct*& straight, std::set<std::string>* handles) {
  straight = nullptr;
  Owned bendA(firstBend);
  Owned bendB(secondBend);
  if (bendA == nullptr || bendB == nullptr) return nullptr;
  Owned piece(NewStraight(workspace, joinDimension.get()));
  if (piece == nullptr) return nullptr;
  piece->SetLength(piece->MinLength());

  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(one, other));
  const MvSystemFitController controller(table.get());
  if (handles != nullptr) {
    // Collected before the bends and the straight are added, so the set tells the products already
    // in the copy from the new ones. It stays filled even when the join fails later.
    for (MvProductTableIterator it(table.get()); !it.Done(); it.Next())
      if (const MvProduct* product = it.ReadCurrentProduct()) handles->insert(product->handle.text);
  }
  if (first == nullptr || second == nullptr) return nullptr;
  SetProperties(piece.get());
  MvProduct* a = bendA.release();
  MvProduct* b = bendB.release();
  table->AddProduct(a);
  table->AddProduct(b);

  MvProductTable* t = table.get();
  bool connected = false;
  MvProduct* between = nullptr;
  // Joint 0 of each bend meets its product and joint 1 faces the other bend.
  if (MvRectDim::Cast(a->GetDimension()) != nullptr &&
      a->GetGlobalJointPosition(1).distanceTo(b->GetGlobalJointPosition(1)) < kMeetingDistance) {
    piece.reset();
    connected = Connect(t, a, first, 0, j1) && Connect(t, b, second, 0, j2) && Connect(t, a, b, 1, 1);
  } else {
    between = piece.release();
    table->AddProduct(between);
    // The straight is placed and turned on a's joint 1 first; its own joint 1 is then set on b's,
    // so that it spans the gap.
    between->RotateToSituation(0, a->GetGlobalJointSituation(1), true);
    RotateAgainstJoint(a, between, 1, 0);
    between->SetJointPosition(b->GetGlobalJointPosition(1), 1);
    connected = Connect(t, a, first, 0, j1) && Connect(t, b, second, 0, j2) && Connect(t, a, between, 1, 0) &&
                Connect(t, b, between, 1, 1);
  }
  if (!connected) return nullptr;
  SimpleAdjust(t);
  if (!MvSystemResolver::FixStraights(t) || !controller.HasCorrectFit(t)) return nullptr;
  straight = between;
  return table.release();
}

// Works on clones, so the listed pair can be built again. An index outside the list gives null.
MvProductTable* MvSystemJoinEdges::CreateTwoBendSolution(int index, std::set<std::string>* handles) {
  if (index < 0 || index >= static_cast<int>(twoBendSolutions.size())) return nullptr;
  const auto& [firstBend, secondBend] = twoBendSolutions[static_cast<std::size_t>(index)];
  MvProduct* straight = nullptr;
  return CreateTwoBendSolution(CloneProduct(firstBend), CloneProduct(secondBend), straight, handles);
}

// Searches again first, so the index refers to the rebuilt list and means the same pair as before
// only while the products and settings are unchanged. The working table is set only when a
// solution was built.
bool MvSystemJoinEdges::CreateTwoBendSolution(int index) {
  FindTwoBendSolutions();
  const std::unique_ptr<MvProductTable> solution(CreateTwoBendSolution(index, nullptr));
  if (solution == nullptr) return false;
  workingTable->Set(solution.get());
  return true;
}
