// The tee solutions of the tee joiner: the fitting that takes a branch into a main duct,
// chosen by the shapes of the two, built in a copy of the working table with the bend of
// a one-bend solution, and kept only when the fit check accepts the copy.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/MvMeasureMap.h"
#include "filing/MvDimension.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircRectTap.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/flatoval/VFlatOvalBullheadCircTee.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalExpTap.h"
#include "products/flatoval/VFlatOvalFlatCircTee.h"
#include "products/flatoval/VFlatOvalFlatTee.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalLateralCircTee.h"
#include "products/flatoval/VFlatOvalLateralTap.h"
#include "products/flatoval/VFlatOvalLateralTee.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineSewer.h"
#include "settings/MvProjectSettings.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemFitController.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinEdges.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::Cast;
using MvClassFamily::IsOfRegisteredClass;

namespace {

using Owned = std::unique_ptr<MvProduct>;

// An angle just above a right angle still counts as acute.
constexpr double kRightAngleMargin = 1e-6;

// Twice the inner lining of a hard-insulated product, 0 for none or a soft one.
double Lining(MvProduct* product) {
  // A hard lining lies on both walls of a section, so the doubled thickness can be added to or
  // taken off a diameter, width or height as it stands: a lining of 25 gives 50.
  const MvInsulation* insulation = product->insulation.get();
  if (insulation == nullptr || !insulation->IsHard()) return 0.0;
  return 2 * insulation->InternalThickness();
}

// The lining of a branch joined at the joint: an insulation stop counts as lined exactly
// at its joint 0, whatever its insulation says (one without insulation is unlined).
template <class Stop>
double BranchLining(MvProduct* product, int joint) {
  // A product that is not the stop class falls back to Lining, where soft insulation counts as
  // none. For a stop the hardness is not asked: at joint 0 its insulation counts whether hard or
  // soft.
  if (!IsOfRegisteredClass<Stop>(product)) return Lining(product);
  const MvInsulation* insulation = product->insulation.get();
  if (insulation == nullptr || joint != 0) return 0.0;
  return 2 * insulation->InternalThickness();
}

// A product of the class for the measures, owned by the caller; null when the catalogue
// has none.
Owned Ask(MvSelector* selector, MvObjectClass* productClass, MvMeasureMap& measures, const std::string& range,
          const std::string& jointCode = "") {
  // Wrapped at once, so that a caller leaving early frees the product; it passes to the table
  // later, in PlaceChecked.
  return Owned(selector->NewProduct(productClass, measures, range, jointCode, "", ""));
}

void Move(MvSituation& placement, const AcGeVector3d& axis, double distance) {
  placement.origin = MvGe::Polar(placement.origin, axis, distance);
}

// A lined main takes a tap or saddle only square and from an unlined branch.
bool LiningRefuses(double branchLining, double mainLining, double angle) {
  // The exact comparison with 90.0 relies on the callers passing a snapped angle or the literal
  // that FarFrame sets. With a main lining of 50, an unlined branch at 90 passes, while one at 45,
  // or one with its own lining, is refused. An unlined main refuses nothing here.
  return mainLining > 0.0 && (branchLining > 0.0 || angle != 90.0);
}

// The flat-oval tee classes for a branch arriving square to the main's flat side, at an
// angle, and square.
struct FlatOvalTees {
  // The callers fill this by position, so the order flat, lateral, plain must stay in step with
  // their braces.
  MvObjectClass* flat;
  MvObjectClass* lateral;
  MvObjectClass* plain;
};

// Of the tees, the one the branch's arrival asks for, with the placement turned or moved
// to suit it and the lateral tee's angle among the measures; null for the arrivals no
// tee takes (on the flat side at any angle but 90, or at 15).
MvObjectClass* FlatOvalTeeClass(const FlatOvalTees& tees, bool perpendicular, double angle, double mainWidth,
                                MvMeasureMap& measures, MvSituation& placement) {
  MvObjectClass* teeClass = tees.plain;
  if (perpendicular) {
    if (angle != 90.0) return nullptr;
    teeClass = tees.flat;
    // The angle is 90 here, so this is a quarter turn about the main's direction; the flip at the
    // end then applies on top of it.
    placement.yAxis.rotateBy(DegToRad(angle), placement.xAxis);
  } else if (angle == 15.0) {
    return nullptr;
  } else if (angle != 90.0) {
    // The angle arrives in degrees and goes into the measures in radians, so 45 is added as about
    // 0.785. This has to happen before the caller asks the selector, because the measures are
    // shared by reference.
    measures.Add("angle", DegToRad(angle));
    teeClass = tees.lateral;
    Move(placement, placement.xAxis, mainWidth / 2);
  }
  // The flip applies to the flat, lateral and plain tees alike. A refused arrival returns before
  // it, and the caller then gives up the solution.
  placement.yAxis = -placement.yAxis;
  return teeClass;
}

}  // namespace

// Takes radians and returns degrees from the list, which has to be in ascending order. For 30, 45,
// 90 an angle of 33 gives 30 and one of 40 gives 45; below the list the first entry is returned,
// above it the last. A list of fewer than two entries gives 0.
double MvSystemJoinTee::SnapAngleToList(double radians, const std::vector<double>& allowed) {
  const double a = std::abs(RadToDeg(radians));
  double result = 0.0;
  for (std::size_t i = 0; i + 1 < allowed.size(); ++i) {
    // The first entry above the angle closes the interval, and the nearer of its two ends wins. A
    // tie goes up: 37.5 between 30 and 45 is 7.5 from both, the strict comparison fails, and 45 is
    // returned.
    if (allowed[i + 1] > a)
      return std::abs(a - allowed[i + 1]) > std::abs(a - allowed[i]) ? allowed[i] : allowed[i + 1];
    result = allowed[i + 1];
  }
  return result;
}

// Walks the catalogue entries filed under the class name and looks up the group of each. The joint
// code, the series and the class name must match in one and the same group; matches spread over
// several groups do not count.
bool MvSystemJoinTee::HasCatalogueGroup(MvProductBuilder* catalogue, const std::string& range,
                                        const std::string& className, const std::string& jointCode) {
  if (catalogue == nullptr) return false;
  const auto [from, to] = catalogue->classProducts.equal_range(className);
  for (auto it = from; it != to; ++it) {
    const auto record = catalogue->groupInfos.find(it->second);
    // An entry without a group record is passed over, so it does not end the search.
    if (record == catalogue->groupInfos.end()) continue;
    const MvProductBuilder::GroupInfo& group = record->second;
    if (group.jointGroupName == jointCode && group.setName == range && group.className == className) return true;
  }
  return false;
}

// Gives the snapped angle between the two axes in degrees, whichever way each straight was drawn.
// The rule tells how far the main's discipline may influence the snapping; FarFrame may afterwards
// replace the result by 90.
double MvSystemJoinTee::FittingAngle(MvProduct* branch, MvProduct* main, AngleRule rule) {
  double theta = branch->situation.xAxis.angleTo(main->situation.xAxis);
  // angleTo yields 0 to 180 degrees, and an obtuse angle is folded back: 135 becomes 45. Without
  // the margin, rounding at a right angle could tip the test either way.
  if (theta > std::numbers::pi / 2 + kRightAngleMargin) theta = std::abs(std::numbers::pi - theta);
  MvDisciplineBase* discipline = main->GetDiscipline();
  // A main of another discipline falls through to the next tests even under the sewer rule, so
  // kSewer then behaves as kDiscipline.
  if (rule == AngleRule::kSewer && IsSewer(discipline)) return SnapAngleToList(theta, sewerAngles);
  if (rule != AngleRule::kPlain && disciplineAngles && discipline != nullptr)
    return MvGe::GetDiscreteBendAngle(theta, joinDiameter, discipline);
  return MvGe::GetDiscreteBendAngle(theta);
}

// Gives the frame at the branch's other end, with its axis reversed to run back along the branch,
// and corrects the angle through the reference. The circular join of two round ducts uses the
// frame; the other joins call this for its effect on the angle.
MvSituation MvSystemJoinTee::FarFrame(MvProduct* branch, bool bothAxes, const MvSituation& placement,
                                      double& angle) const {
  // A straight's ends are joints 0 and 1, so the expression turns 0 into 1 and 1 into 0.
  MvSituation s = branch->GetGlobalJointSituation(std::abs(j1 - 1));
  s.xAxis = -s.xAxis;
  if (bothAxes) s.yAxis = -s.yAxis;
  // A placement off the branch's axis takes a square fitting.
  if (RadToDeg((placement.origin - s.origin).angleTo(s.xAxis)) > MvGe::AngleTol()) angle = 90.0;
  return s;
}

// Hands the fitting to the table, which owns it from here on. The centre is set last because
// assigning the placement overwrites the whole situation, including a centre set earlier.
void MvSystemJoinTee::PlaceFitting(MvProductTable* table, MvProduct* fitting, const MvSituation& placement) {
  SetProperties(fitting);
  table->AddProduct(fitting);
  fitting->situation = placement;
  fitting->SetCenter(placement.origin);
}

// Builds the chain from the branch's joint j1 through a copy of the bend and a straight to the
// fitting's joint 1. The fitting must already stand in its place, since the straight is stretched
// to it. On failure the parts added so far stay in the table, which CreateTeeSolution then throws
// away.
bool MvSystemJoinTee::InsertBend(MvProductTable* table, MvProduct* bend, MvProduct* branch, MvProduct* fitting,
                                 MvProduct* straight, StraightTurn turn) {
  // Ownership of the straight starts here, so each early return below frees it. The callers pass
  // the selector's answer unchecked, and a null one ends the solution.
  Owned piece(straight);
  if (piece == nullptr) return false;
  // The table gets a copy of the bend, so the caller's bend stays outside the table and can serve
  // another try.
  MvProduct* clone = dynamic_cast<MvProduct*>(bend->Clone());
  if (clone == nullptr) return false;
  table->AddProduct(clone);
  if (!branch->ConnectWith(clone, j1, 0)) return false;
  // The straight runs from the bend to the fitting.
  piece->RotateToSituation(0, clone->GetGlobalJointSituation(1), true);
  // The straight's joint 0 must meet the bend's joint 1 before joint 1 is pulled out to the
  // fitting; the stretch then sets the length.
  RotateAgainstJoint(clone, piece.get(), 1, 0);
  piece->StretchJointPosition(1, fitting->GetGlobalJointPosition(1));
  // The two turns pass the same pair in opposite order, so they differ in which of the two is
  // turned against the other. kNone skips this step, which suits round straights, as they have no
  // section to line up, and the flat-oval tees, whose frame the caller has already set.
  if (turn == StraightTurn::kFitting) RotateAgainstJoint(piece.get(), fitting, 1, 1);
  if (turn == StraightTurn::kStraight) RotateAgainstJoint(fitting, piece.get(), 1, 1);
  SetProperties(piece.get());
  // Released just before the table takes it, so that it has one owner at a time.
  MvProduct* added = piece.release();
  table->AddProduct(added);
  if (!added->ConnectWith(clone, 0, 1)) return false;
  return Connect(table, fitting, added, 1, 1);
}

// Works on a temporary copy of the working table and returns that copy, owned by the caller, or
// null. The pair of shapes picks the overload that builds the fitting; the steps common to the
// shapes, such as turning the branch and checking the fit, follow here.
MvProductTable* MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement) {
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  // Held by a unique_ptr so that each early return drops the copy with whatever a half-finished
  // solution left in it.
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(one, other));
  const MvSystemFitController controller(table.get());
  MvProduct* branch = first;
  MvProduct* main = second;
  if (branch == nullptr || main == nullptr) return nullptr;
  // Stays false for a pair of shapes without an overload, and the final test then gives null.
  bool made = false;
  MvProductTable* t = table.get();
  if (auto* circular = Cast<VCircStraight>(branch)) {
    if (auto* circMain = Cast<VCircStraight>(main))
      made = CreateTeeSolution(bend, placement, circular, circMain, t);
    else if (auto* ovalMain = Cast<VFlatOvalStraight>(main))
      made = CreateTeeSolution(bend, placement, circular, ovalMain, t);
    else if (auto* side = Cast<VRectSideProduct>(main))
      made = CreateTeeSolution(bend, placement, circular, side, t);
  } else if (auto* oval = Cast<VFlatOvalStraight>(branch)) {
    // The flat-oval test has to come before the side product test, as a flat-oval straight would
    // also pass the latter and get the wrong overload.
    if (auto* ovalMain = Cast<VFlatOvalStraight>(main))
      made = CreateTeeSolution(bend, placement, oval, ovalMain, t);
    else if (auto* circMain = Cast<VCircStraight>(main))
      made = CreateTeeSolution(bend, placement, oval, circMain, t);
    else if (auto* side = Cast<VRectSideProduct>(main))
      made = CreateTeeSolution(bend, placement, oval, side, t);
  } else if (auto* rect = Cast<VRectStraight>(branch)) {
    // Flat-oval straights are side products too: their test comes first.
    if (auto* ovalMain = Cast<VFlatOvalStraight>(main))
      made = CreateTeeSolution(bend, placement, rect, ovalMain, t);
    else if (auto* side = Cast<VRectSideProduct>(main))
      made = CreateTeeSolution(bend, placement, rect, side, t);
    else if (auto* circMain = Cast<VCircStraight>(main))
      made = CreateTeeSolution(bend, placement, rect, circMain, t);
  }

  if (!branch->deleted) {
    if (made && turnBranch) TurnBranchToItsNeighbour(table.get(), branch);
    // In this flex mode an air terminal at the far end of a round branch is joined straight to the
    // bend. A failed join drops the whole solution, because the branch has been taken out by then.
    if (bend != nullptr && workspace->GetSettings()->flexConnection.flexMode == FlexConnectionSetting::eFlexWithBend &&
        IsOfRegisteredClass<VCircStraight>(branch) && !JoinTerminalToBend(table.get(), branch))
      return nullptr;
  }
  MvSystemResolver::FixStraights(table.get());
  // The check comes after the turning, the terminal join and the straightening, so it judges the
  // table in the state in which it would be returned.
  if (!made || !controller.HasCorrectFit(table.get())) return nullptr;
  return table.release();
}

// Turns the branch's section about its axis to suit the stretchable product at joint j1. Other
// neighbours, or none, leave the branch as it is.
void MvSystemJoinTee::TurnBranchToItsNeighbour(MvProductTable* table, MvProduct* branch) {
  MvProductConnection* record = nullptr;
  MvProduct* neighbour = branch->GetConnProduct(j1, table, record);
  if (neighbour == nullptr || !neighbour->IsStretchable()) return;
  const int neighbourJoint = record->otherJointIndex;
  const MvSituation meeting = neighbour->GetGlobalJointSituation(neighbourJoint);
  branch->RotateToSituation(j1, meeting, true);
  // If the sections still disagree after the turn, a quarter turn about the axis swaps the sides,
  // so that 400 by 200 meets as 200 by 400. The outcome is not tested again here; the fit check in
  // CreateTeeSolution judges it.
  if (!MvSystemResolver::DimensionOK(JointAt(branch, j1), JointAt(neighbour, neighbourJoint),
                                     branch->GetGlobalJointSituation(j1), meeting))
    branch->situation.yAxis.rotateBy(std::numbers::pi / 2, branch->situation.xAxis);
}

// Returns true also when there is nothing to do, that is, when an end is free or the far product
// is no air terminal, so that the caller keeps its solution. False means that the direct
// connection was tried and failed.
bool MvSystemJoinTee::JoinTerminalToBend(MvProductTable* table, MvProduct* branch) {
  const int farJoint = std::abs(j1 - 1);
  MvProductConnection* farRecord = nullptr;
  MvProductConnection* nearRecord = nullptr;
  MvProduct* far = branch->GetConnProduct(farJoint, table, farRecord);
  MvProduct* near = branch->GetConnProduct(j1, table, nearRecord);
  if (far == nullptr || near == nullptr || !IsAirTerminal(far)) return true;
  // The joint numbers are copied out before DisconnectAll, which takes away the connections that
  // the two records describe.
  const int farOwn = farRecord->otherJointIndex;
  const int nearOwn = nearRecord->otherJointIndex;
  // The straight goes; the terminal meets the bend itself.
  branch->DisconnectAll(table);
  // The branch is marked as deleted and stays in the table, so pointers to it remain usable; the
  // ids and joints handed on are those of its two former neighbours.
  branch->deleted = true;
  MvSystemJoinEdges edges(workspace, table, far->GetId(), near->GetId(), farOwn, nearOwn);
  edges.SetPropertyProduct(table->GetProduct(firstId));
  return edges.TryConnectDirectly();
}

// Joins a round branch to a round main with a saddle or a tee, eccentric where the branch runs
// along the main's wall. The fitting is placed first, then joined to the branch directly or
// through the bend, and last to the main.
bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch,
                                        VCircStraight* main, MvProductTable* table) {
  double angle = FittingAngle(branch, main, AngleRule::kSewer);
  const MvSituation s = FarFrame(branch, false, placement, angle);
  const double tB = BranchLining<VCircInsulationStop>(branch, j1);
  const double tM = Lining(main);
  double dB = branch->GetDiameter();
  const double dM = main->GetDiameter();
  MvObjectClass* saddleClass = VCircSaddle::gpDesc;
  MvObjectClass* teeClass = VCircTee::gpDesc;
  if (eccentric && tB == 0.0 && tM == 0.0 && bend == nullptr) {
    AcGePoint3d onBranch;
    AcGePoint3d onMain;
    MvGe::ClosestPoints(s.origin, s.xAxis, placement.origin, placement.xAxis, onBranch, onMain);
    // Half the difference of the diameters is the distance between the axes when the two walls are
    // flush. For 315 and 125 that is 95, and a measured distance strictly between 85.5 and 104.5
    // passes. Equal diameters give 0, for which the strict comparison fails, so they keep the
    // concentric classes.
    const double e = std::abs(dB - dM) / 2;
    const double apart = onBranch.distanceTo(onMain);
    if (std::abs(e - apart) < e / 10) {
      // The branch runs along the main's wall: the offset side goes towards it.
      const AcGePoint3d q = MvGe::Polar(placement.origin, placement.GetZVector().normal(), e);
      // If a step of e along the frame's z axis leads farther from the branch, the offset side
      // points the wrong way. Reversing x while keeping y reverses z too.
      if (q.distanceTo(onBranch) > apart) placement.xAxis = -placement.xAxis;
      // Both classes change together, so that teeClass alone can later tell whether the fitting is
      // eccentric, for a saddle as well.
      saddleClass = VCircExcSaddle::gpDesc;
      teeClass = VCircExcTee::gpDesc;
    }
  }

  MvSelector* selector = workspace->GetSelector();
  Owned fitting;
  if (tap) {
    if (LiningRefuses(tB, tM, angle)) return false;
    // The lambda reads dB by reference, so the second call below asks for the reduced diameter.
    const auto ask = [&] {
      MvMeasureMap measures;
      measures.Add("diameter", dM);
      measures.Add("diameter3", dB - tB);
      measures.Add("angle", angle);
      return Owned(selector->NewProduct(saddleClass, measures, NormalizeSeriesName(branch->setName), "", "", ""));
    };
    fitting = ask();
    // The selector may answer with another main diameter than the one asked for, and a saddle must
    // match the main exactly. The second try first limits the outlet to the main: with a main of
    // 200, a branch of 300 and a branch lining of 50, the clear 250 is too large, dB becomes 250
    // and the outlet 200.
    if (fitting == nullptr || fitting->GetData("diameter") != dM) {
      if (dB - tB > dM) dB = dM + tB;
      fitting = ask();
      if (fitting == nullptr || fitting->GetData("diameter") != dM) return false;
    }
  } else {
    // The joint code is asked for when the main's series has a group with it; otherwise the
    // request goes out without a code.
    const std::string code =
        HasCatalogueGroup(workspace->GetCatalogue(), main->setName, teeClass->GetName(), "MaMaMa") ? "MaMaMa" : "";
    // The tee belongs to the main's series, so the branch's lining comes off and the main's goes
    // on: an unlined branch of 250 on a main with a lining of 50 needs an outlet of 300.
    const double d3 = dB - tB + tM;
    const auto ask = [&](double run) {
      std::map<std::string, double> measures = {
          {"diameter1", run}, {"diameter2", run}, {"diameter3", d3}, {"angle", angle}};
      return Owned(selector->NewProduct(teeClass, measures, main->setName, code, "", "", true));
    };
    // Two runs are tried: the main's own diameter, and one at least as large as the outlet. For a
    // main of 200 and an outlet of 250 these are 200 and 250. The first is kept only in
    // ventilation and when both answers are the same model; the tee not chosen is freed.
    Owned plain = ask(dM);
    Owned wide = ask(std::max(dM, d3));
    MvDisciplineBase* discipline = branch->GetDiscipline();
    const bool ventilation = discipline != nullptr && discipline->GetClassName() == "MvDisciplineVent";
    if (plain != nullptr && wide != nullptr && plain->GetModelName() == wide->GetModelName() && ventilation)
      fitting = std::move(plain);
    else
      fitting = std::move(wide);
    if (fitting == nullptr) return false;
  }

  // Set before InsertBend gets its straight, because CircularStraight names no series of its own.
  selector->SetCurrent(branch->setName);
  MvProduct* placed = fitting.release();
  PlaceFitting(table, placed, placement);
  if (bend != nullptr) {
    placed->situation.yAxis =
        SquareTo(placed->situation.xAxis, bend->GetGlobalJointPosition(1) - placed->situation.origin);
    if (!InsertBend(table, bend, branch, placed, CircularStraight(), StraightTurn::kNone)) return false;
  } else {
    // An eccentric tee or saddle keeps its frame: turning it towards the branch would
    // tilt the offset outlet off the branch axis.
    if (teeClass != VCircExcTee::gpDesc) {
      // The fitting is turned to face the branch when the branch's origin lies square to the run.
      // For a slanting branch the test fails and the placement's frame is kept.
      const AcGeVector3d v = branch->situation.origin - placed->situation.origin;
      if (v.isPerpendicularTo(placed->situation.xAxis)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
    }
    if (!Connect(table, placed, branch, 1, j1)) return false;
  }
  return FinishFitting(table, placed, main, true);
}

// Joins the placed fitting to the main: a tap sits on its side by joint 0, a tee splits it. The
// flag ownSplit picks this class's BreakUpStraight over the one of MvSystemEditor.
bool MvSystemJoinTee::FinishFitting(MvProductTable* table, MvProduct* fitting, MvProduct* main, bool ownSplit) {
  if (tap) return main->ConnectToSide(fitting, 0);
  MvSelector* selector = workspace->GetSelector();
  MvProduct* piece = nullptr;
  const bool split =
      ownSplit ? BreakUpStraight(selector, main->GetId(), fitting->GetId(), table, piece)
               : MvSystemEditor::BreakUpStraight(main->GetId(), fitting->GetId(), table, piece, false);
  if (!split) return false;
  // The split can succeed without a new piece, when the main was cut back at one end; resultId
  // then keeps its value.
  if (piece != nullptr) resultId = piece->GetId();
  return MvSystemResolver::ControlProductConnections(fitting, table, selector, nullptr);
}

MvProduct* MvSystemJoinTee::CircularStraight() {
  return workspace->GetSelector()->NewProduct(VCircStraight::gpDesc, joinDiameter, "", "", "", "");
}

// Gives a straight with the section of the join, owned by the caller. For a section neither
// flat-oval nor rectangular it gives null, which InsertBend turns into a refusal. The rectangular
// class takes the width as a and the height as b.
MvProduct* MvSystemJoinTee::ShapedStraight() {
  MvDimension* section = joinDimension.get();
  MvSelector* selector = workspace->GetSelector();
  if (MvFlatOvalDim::Cast(section) != nullptr)
    return selector->NewProduct(VFlatOvalStraight::gpDesc, "height", section->GetHeight(), "width",
                                section->GetWidth(), "", "", "", "");
  if (MvRectDim::Cast(section) != nullptr)
    return selector->NewProduct(VRectStraight::gpDesc, "a", section->GetWidth(), "b", section->GetHeight(), "", "",
                                "", "");
  return nullptr;
}

// True when the line of arrival is square to the main's y axis, which the flat-oval joins read as
// an arrival on the flat side. With a bend, the line starts at the bend's joint 1, as the branch
// itself then comes from elsewhere. The sign of the line does not matter, since its angle is
// compared with 90.
bool MvSystemJoinTee::Perpendicular(MvProduct* bend, const MvSituation& placement, MvProduct* branch,
                                    MvProduct* main) const {
  const AcGeVector3d v = bend != nullptr ? placement.origin - bend->GetGlobalJointPosition(1)
                                         : placement.origin - branch->situation.origin;
  return std::abs(RadToDeg(v.angleTo(main->situation.yAxis)) - 90.0) < MvGe::AngleTol();
}

// Releases the fitting once the table has it; on a refusal the caller still owns and frees it.
// Afterwards the caller's pointer is empty, which is why the callers take a raw one beforehand.
bool MvSystemJoinTee::PlaceChecked(MvProductTable* table, Owned& fitting, const MvSituation& placement,
                                   bool geometryCheck) {
  if (fitting == nullptr || (geometryCheck && !fitting->GeometryOK())) return false;
  PlaceFitting(table, fitting.get(), placement);
  fitting.release();
  return true;
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch,
                                        VFlatOvalStraight* main, MvProductTable* table) {
  double angle = FittingAngle(branch, main, AngleRule::kPlain);
  FarFrame(branch, true, placement, angle);
  const bool perpendicular = Perpendicular(bend, placement, branch, main);
  const double tB = BranchLining<VCircInsulationStop>(branch, j1);
  const double tM = Lining(main);
  const double hM = main->GetData("height");
  const double wM = main->GetData("width");
  MvSelector* selector = workspace->GetSelector();
  Owned fitting;
  if (tap) {
    // The saddle is not used on the flat side, and 45 and 90 are the two angles it is made for
    // here.
    if (perpendicular || (angle != 45.0 && angle != 90.0) || LiningRefuses(tB, tM, angle)) return false;
    double dB = branch->GetDiameter();
    if (dB - tB > hM) dB = hM + tB;
    MvMeasureMap measures;
    // The curved side of a flat oval is a half circle with the height as its diameter, so the
    // saddle is chosen as for a round main of that size.
    measures.Add("diameter", hM);
    measures.Add("diameter3", dB - tB);
    measures.Add("angle", angle);
    fitting = Ask(selector, VCircSaddle::gpDesc, measures, NormalizeSeriesName(branch->setName));
    // The saddle sits on the main's curved side.
    if (angle != 90.0) Move(placement, placement.xAxis, (wM - hM) / 2);
    // The centre of the curved side lies half of width less height from the middle: 200 for 600 by
    // 200. At 45 degrees the same distance along the main keeps the saddle on the branch's line,
    // as equal steps along both axes follow that slope.
    Move(placement, placement.yAxis, (wM - hM) / 2);
  } else {
    MvMeasureMap measures;
    measures.Add("diameter", branch->GetDiameter() - tB + tM);
    measures.Add("height1", hM);
    measures.Add("width1", wM);
    // This also changes the measures and the placement, so it has to come before the selector is
    // asked and the tee is placed.
    MvObjectClass* teeClass = FlatOvalTeeClass({VFlatOvalFlatCircTee::gpDesc, VFlatOvalLateralCircTee::gpDesc,
                                                VFlatOvalCircTee::gpDesc},
                                               perpendicular, angle, wM, measures, placement);
    if (teeClass == nullptr) return false;
    fitting = Ask(selector, teeClass, measures, main->setName);
  }
  MvProduct* placed = fitting.get();
  if (!PlaceChecked(table, fitting, placement, true)) return false;
  if (bend != nullptr) {
    placed->situation.yAxis =
        SquareTo(placed->situation.xAxis, placed->situation.origin - bend->GetGlobalJointPosition(1));
    if (!InsertBend(table, bend, branch, placed, CircularStraight(), StraightTurn::kNone)) return false;
  } else if (!Connect(table, placed, branch, 1, j1)) {
    return false;
  }
  return FinishFitting(table, placed, main, false);
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch,
                                        VFlatOvalStraight* main, MvProductTable* table) {
  double angle = FittingAngle(branch, main, AngleRule::kPlain);
  FarFrame(branch, true, placement, angle);
  const bool perpendicular = Perpendicular(bend, placement, branch, main);
  const double tB = BranchLining<VFlatOvalInsulationStop>(branch, j1);
  const double tM = Lining(main);
  const double hM = main->GetData("height");
  const double wM = main->GetData("width");
  const double hB = branch->GetData("height");
  const double wB = branch->GetData("width");
  MvSelector* selector = workspace->GetSelector();
  Owned fitting;
  if (tap) {
    if (perpendicular || (angle != 45.0 && angle != 90.0) || LiningRefuses(tB, tM, angle)) return false;
    // The tap's main side is made at least as high as its outlet: a main 200 high with an unlined
    // branch 250 high gives 250. The moves below use this height too, and not the main's own.
    const double height = std::max(hM, hB - tB);
    MvMeasureMap measures;
    measures.Add("height1", height);
    measures.Add("width", wB - tB);
    measures.Add("height", hB - tB);
    MvObjectClass* tapClass = VFlatOvalExpTap::gpDesc;
    if (angle != 90.0) {
      tapClass = VFlatOvalLateralTap::gpDesc;
      Move(placement, placement.xAxis, (wM - height) / 2);
    }
    Move(placement, placement.yAxis, (wM - height) / 2);
    fitting = Ask(selector, tapClass, measures, NormalizeSeriesName(branch->setName));
  } else {
    MvMeasureMap measures;
    measures.Add("height1", std::max(hM, hB - tB + tM));
    measures.Add("width1", wM);
    measures.Add("height3", hB - tB + tM);
    measures.Add("width3", wB - tB + tM);
    MvObjectClass* teeClass = FlatOvalTeeClass({VFlatOvalFlatTee::gpDesc, VFlatOvalLateralTee::gpDesc,
                                                VFlatOvalTee::gpDesc},
                                               perpendicular, angle, wM, measures, placement);
    if (teeClass == nullptr) return false;
    fitting = Ask(selector, teeClass, measures, main->setName);
  }
  MvProduct* placed = fitting.get();
  if (!PlaceChecked(table, fitting, placement, false)) return false;
  // The bend is used when the section of the join is flat-oval, as the straight behind it takes
  // that section. Otherwise the branch is connected directly.
  if (bend != nullptr && MvFlatOvalDim::Cast(joinDimension.get()) != nullptr) {
    // A tap keeps the placement's frame here and is lined up by the turn inside InsertBend. A tee
    // is faced by its y axis, which points away from the bend.
    if (!tap)
      placed->situation.yAxis =
          SquareTo(placed->situation.xAxis, placed->situation.origin - bend->GetGlobalJointPosition(1));
    if (!InsertBend(table, bend, branch, placed, ShapedStraight(), tap ? StraightTurn::kFitting : StraightTurn::kNone))
      return false;
  } else if (!Connect(table, placed, branch, 1, j1)) {
    return false;
  }
  // Spelled out here instead of calling FinishFitting, because the new piece must also be turned:
  // a flat-oval section, unlike a round one, has to line up about its axis.
  if (tap) return main->ConnectToSide(placed, 0);
  MvProduct* piece = nullptr;
  if (!MvSystemEditor::BreakUpStraight(main->GetId(), placed->GetId(), table, piece, false)) return false;
  if (piece != nullptr) {
    // The new piece is turned onto the tee joint it meets.
    MvProductConnection* record = nullptr;
    if (MvProduct* tee = piece->GetConnProduct(0, table, record))
      piece->RotateToSituation(0, tee->GetGlobalJointSituation(record->otherJointIndex), true);
    resultId = piece->GetId();
  }
  return MvSystemResolver::ControlProductConnections(placed, table, selector, nullptr);
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch,
                                        VCircStraight* main, MvProductTable* table) {
  double angle = FittingAngle(branch, main, AngleRule::kDiscipline);
  FarFrame(branch, false, placement, angle);
  const bool perpendicular = Perpendicular(bend, placement, branch, main);
  const double tB = BranchLining<VFlatOvalInsulationStop>(branch, j1);
  const double tM = Lining(main);
  const double hB = branch->GetData("height");
  const double wB = branch->GetData("width");
  // The run must be no smaller than the outlet is high: a main of 200 with an outlet height of 250
  // gives 250. The bullhead tee below takes this size for both of its round ends.
  double d = std::max(main->GetDiameter(), hB - tB + tM);
  MvSelector* selector = workspace->GetSelector();
  Owned fitting;
  if (tap) {
    if (perpendicular || LiningRefuses(tB, tM, angle)) return false;
    d = std::max(d, hB - tB);
    MvMeasureMap measures;
    measures.Add("height1", d);
    measures.Add("width", wB - tB);
    measures.Add("height", hB - tB);
    fitting = Ask(selector, angle == 90.0 ? VFlatOvalExpTap::gpDesc : VFlatOvalLateralTap::gpDesc, measures,
                  NormalizeSeriesName(branch->setName));
  } else {
    MvMeasureMap measures;
    measures.Add("diameter2", d);
    measures.Add("diameter3", d);
    measures.Add("width1", wB - tB + tM);
    measures.Add("height1", hB - tB + tM);
    // The main's series is a circular one, so its name is translated for the flat-oval class
    // before the catalogue is asked.
    fitting = Ask(selector, VFlatOvalBullheadCircTee::gpDesc, measures, CircToFlatOvalSeriesName(main->setName));
    placement.yAxis = -placement.yAxis;
  }
  MvProduct* placed = fitting.get();
  if (!PlaceChecked(table, fitting, placement, false)) return false;
  if (bend != nullptr && MvFlatOvalDim::Cast(joinDimension.get()) != nullptr) {
    placed->situation.yAxis =
        SquareTo(placed->situation.xAxis, bend->GetGlobalJointPosition(1) - placed->situation.origin);
    if (!InsertBend(table, bend, branch, placed, ShapedStraight(), tap ? StraightTurn::kFitting : StraightTurn::kNone))
      return false;
  } else if (!Connect(table, placed, branch, 1, j1)) {
    return false;
  }
  return FinishFitting(table, placed, main, false);
}

// Shared by the round and the flat-oval main, which differ in where the tap sits and how it is
// turned. The diameter is that of the round surface the tap lies on.
bool MvSystemJoinTee::RectangularTap(MvProduct* bend, MvSituation placement, VRectStraight* branch, MvProduct* main,
                                     double diameter, bool onFlatOval, MvProductTable* table) {
  double angle = 90.0;
  FarFrame(branch, true, placement, angle);
  // A branch whose section lies along the main gives the tap its height across it.
  double f = RadToDeg(placement.xAxis.angleTo(branch->GetGlobalJointSituation(std::abs(j1 - 1)).yAxis));
  // The axis may point either way along the main, so 180 is folded to 0 and 170 to 10.
  if (f > 90.0) f = std::abs(f - 180.0);
  const bool along = f <= MvGe::AngleTol();
  // For a branch with a 400 and b 200, a section along the main gives height 200 and width 400,
  // and the other case gives 400 and 200. An angle in between counts as the other case.
  std::map<std::string, double> measures = {{"diameter", diameter},
                                            {"height", branch->GetData(along ? "b" : "a")},
                                            {"width", branch->GetData(along ? "a" : "b")}};
  Owned fitting(workspace->GetSelector()->NewProduct(VCircRectTap::gpDesc, measures, "", "", "", "", true));
  if (fitting == nullptr || (!onFlatOval && !fitting->GeometryOK())) return false;
  if (onFlatOval) {
    const double hM = main->GetData("height");
    // Moves the tap out from the middle to the centre of the curved side: for a main 600 by 200 by
    // 200.
    Move(placement, placement.yAxis, (main->GetData("width") - hM) / 2);
  } else {
    placement.xAxis = -placement.xAxis;
  }
  MvProduct* placed = fitting.get();
  if (!PlaceChecked(table, fitting, placement, false)) return false;
  const bool rectangular = MvRectDim::Cast(joinDimension.get()) != nullptr;
  if (bend != nullptr && rectangular) {
    if (!onFlatOval) {
      const AcGeVector3d v = (bend->GetGlobalJointPosition(1) - placed->situation.origin).normal();
      if (IsPerpendicular(placed->situation.xAxis, v)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
    }
    if (!InsertBend(table, bend, branch, placed, ShapedStraight(),
                    onFlatOval ? StraightTurn::kFitting : StraightTurn::kStraight))
      return false;
  } else {
    if (!onFlatOval) {
      const AcGeVector3d v = placement.origin - branch->situation.origin;
      if (v.isPerpendicularTo(placed->situation.xAxis)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
      // The vector above runs from the branch to the tap, so after a turn the reversed y axis
      // faces the branch.
      placed->situation.yAxis = -placed->situation.yAxis;
    }
    if (!Connect(table, placed, branch, 1, j1)) return false;
  }
  return main->ConnectToSide(placed, 0);
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch,
                                        VCircStraight* main, MvProductTable* table) {
  return RectangularTap(bend, placement, branch, main, main->GetDiameter(), false, table);
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch,
                                        VFlatOvalStraight* main, MvProductTable* table) {
  // The height stands in for the diameter, because the tap sits on the curved side.
  return RectangularTap(bend, placement, branch, main, main->GetData("height"), true, table);
}
