// The tee solutions whose main is a rectangular side product (a rectangular straight, a
// plenum chamber, a box ...): circular and flat-oval taps found on a side of the main,
// and for rectangular branches a rectangular saddle, a tee that splits a rectangular
// straight, or the branch end joined straight onto an opening of the side.
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "catalogue/MvMeasureMap.h"
#include "catalogue/MvProportionValues.h"
#include "catalogue/MvProportions.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "joint/MvJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VRectOpening.h"
#include "joint/VTransferEnd.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "product/VRectFlanged.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectCircTap.h"
#include "products/rectangular/VRectFlatOvalBellmouthTap.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "system/join/MvSystemJoinTee.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::IsOfRegisteredClass;

namespace {

using Owned = std::unique_ptr<MvProduct>;

// Without the margin, rounding could push a square branch just past 90 degrees and reverse its
// second axis.
constexpr double kRightAngleMargin = 1e-6;
// A tap refused by the side is tried in the other quarter turns and once more.
constexpr int kSideAttempts = 5;

// The branch's far-joint frame pointing along it towards its joined end, its second axis
// reversed too with bothAxes; the fitting angle of branch and main snapped to the global
// bend angles, the frame's second axis reversed once more where the angle folds back.
MvSituation FoldedFrame(MvProduct* branch, MvProduct* main, int joint, bool bothAxes, double& angle) {
  // A branch at 135 degrees to the main folds back to 45 and has its second axis reversed. With
  // bothAxes set as well, the two reversals cancel and that axis ends as the far joint had it.
  MvSituation s = branch->GetGlobalJointSituation(std::abs(joint - 1));
  s.xAxis = -s.xAxis;
  if (bothAxes) s.yAxis = -s.yAxis;
  double theta = branch->situation.xAxis.angleTo(main->situation.xAxis);
  if (theta > std::numbers::pi / 2 + kRightAngleMargin) {
    theta = std::abs(std::numbers::pi - theta);
    s.yAxis = -s.yAxis;
  }
  angle = MvGe::GetDiscreteBendAngle(theta);
  return s;
}

// The branch's range; an insulation stop joined at its joint 1 gives its plain series.
template <class Stop>
std::string RangeOf(MvProduct* branch, int joint) {
  return IsOfRegisteredClass<Stop>(branch) && joint == 1 ? NormalizeSeriesName(branch->setName) : branch->setName;
}

// A placement off the frame's axis takes a square fitting.
void SquareWhenOffAxis(const MvSituation& placement, const MvSituation& s, double& angle) {
  // A placement 1000 ahead of the frame and 100 to the side lies about 5.7 degrees off its axis;
  // where that exceeds the tolerance, the snapped angle gives way to 90.
  if (RadToDeg((placement.origin - s.origin).angleTo(s.xAxis)) > MvGe::AngleTol()) angle = 90.0;
}

// A flanged end that cannot meet an opening gets the flange type that meets anything.
void FitFlangeToOpening(MvJoint* joint) {
  auto* flanged = MvClassFamily::Cast<VRectFlanged>(joint);
  if (flanged == nullptr) return;
  // The probe is a plain opening used for the validity test alone; a flange that can already meet
  // it keeps its type.
  VRectOpening probe;
  if (!MvProductConnection::IsValid(flanged, &probe, nullptr, nullptr)) flanged->SetFlangeType(0);
}

}  // namespace

// The branch's frame, or the bend's where there is one, is aimed at the side to find the
// connection point. The tap is built and set there, joined to the branch at its joint 1, and
// joined to the side at its joint 0 as the last step.
bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch,
                                        VRectSideProduct* main, MvProductTable* table) {
  double angle = 0.0;
  MvSituation s = FoldedFrame(branch, main, j1, false, angle);
  SquareWhenOffAxis(placement, s, angle);
  if (IsOfRegisteredClass<VPlenumChamber>(main)) angle = 90.0;
  // The swap to the bend's frame comes after the angle is settled, because the off-axis test has
  // to measure against the branch's own line.
  if (bend != nullptr) s = bend->GetGlobalJointSituation(1);
  MvJoint* end = JointAt(branch, j1);
  AcGePoint3d point;
  if (end == nullptr || !main->GetPossibleConnPoint(s.origin, s.xAxis, end, point, true)) return false;
  // The end joint of the branch picks the tap's code. The female test goes first, so a joint that
  // passes both tests gets "CeMa".
  const std::string code = IsOfRegisteredClass<VCircFemale>(end)    ? "CeMa"
                           : IsOfRegisteredClass<VTransferEnd>(end) ? "CeTe"
                                                                    : "";
  MvMeasureMap measures;
  measures.Add("diameter3", branch->GetDiameter());
  measures.Add("angle", angle);
  Owned circularTap(workspace->GetSelector()->NewProduct(VRectCircTap::gpDesc, measures,
                                                 RangeOf<VCircInsulationStop>(branch, j1), code, "", ""));
  if (circularTap == nullptr) return false;
  SetProperties(circularTap.get());
  // The turn comes before the move: it lines joint 1 up with the frame, and the move then brings
  // joint 0 to the point on the side. The other way round, the turn would take joint 0 off that
  // point again.
  circularTap->RotateToSituation(1, s, true);
  circularTap->SetJointPosition(point, 0);
  MvProduct* placed = circularTap.release();
  PlaceFitting(table, placed, placed->situation);
  if (bend != nullptr) {
    if (!InsertBend(table, bend, branch, placed, CircularStraight(), StraightTurn::kNone)) return false;
  } else {
    const AcGeVector3d v = branch->situation.origin - placed->situation.origin;
    // The second axis is reset from the line to the branch where that line is square to the tap's
    // axis; otherwise the turn taken from the frame stands.
    if (v.isPerpendicularTo(placed->situation.xAxis)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
    if (!Connect(table, placed, branch, 1, j1)) return false;
  }
  return main->ConnectToSide(placed, 0);
}

// Works like the circular case, but the frame has both axes reversed, and the bellmouth takes its
// height and width from the branch.
bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VFlatOvalStraight* branch,
                                        VRectSideProduct* main, MvProductTable* table) {
  double angle = 0.0;
  MvSituation s = FoldedFrame(branch, main, j1, true, angle);
  SquareWhenOffAxis(placement, s, angle);
  if (bend != nullptr) s = bend->GetGlobalJointSituation(1);
  const std::unique_ptr<MvJoint> end(branch->GetGlobalJoint(j1));
  AcGePoint3d point;
  if (end == nullptr || !main->GetPossibleConnPoint(s.origin, s.xAxis, end.get(), point, false)) return false;
  Owned bellmouth(workspace->GetSelector()->NewProduct(VRectFlatOvalBellmouthTap::gpDesc, "height",
                                                 branch->GetData("height"), "width", branch->GetData("width"),
                                                 RangeOf<VFlatOvalInsulationStop>(branch, j1), "", "", ""));
  if (bellmouth == nullptr) return false;
  bellmouth->RotateToSituation(1, s, true);
  bellmouth->SetJointPosition(point, 0);
  SetProperties(bellmouth.get());
  MvProduct* placed = bellmouth.release();
  // From here on a false return leaves the bellmouth in the table, so a caller cannot go on with
  // that table as if nothing had been done.
  table->AddProduct(placed);
  // A bend is inserted where the join dimension is flat oval; with any other dimension the
  // bellmouth is connected straight to the branch, even if a bend was given.
  if (bend != nullptr && MvFlatOvalDim::Cast(joinDimension.get()) != nullptr) {
    if (!InsertBend(table, bend, branch, placed, ShapedStraight(), tap ? StraightTurn::kFitting : StraightTurn::kNone))
      return false;
  } else if (!Connect(table, placed, branch, 1, j1)) {
    return false;
  }
  return main->ConnectToSide(placed, 0);
}

// One of three fittings results: none, with the branch or a straight after the bend meeting the
// side itself; a saddle on the side; or a tee that splits the main. The later steps for placing
// and connecting are shared by saddle and tee.
bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VRectStraight* branch,
                                        VRectSideProduct* main, MvProductTable* table) {
  double angle = 90.0;
  MvSituation s = branch->GetGlobalJointSituation(std::abs(j1 - 1)).Opposite();
  SquareWhenOffAxis(placement, s, angle);
  if (bend != nullptr) s = bend->GetGlobalJointSituation(1);
  // Worked out here because the saddle path overwrites placement further down.
  const bool perpendicular = Perpendicular(bend, placement, branch, main);
  const bool rectangular = MvRectDim::Cast(joinDimension.get()) != nullptr;
  MvSelector* selector = workspace->GetSelector();
  // Splitting needs a rectangular straight, so any other main takes the side path even when no tap
  // was asked for.
  const bool sidePath = tap || !IsOfRegisteredClass<VRectStraight>(main);
  const std::unique_ptr<MvJoint> end(branch->GetGlobalJoint(j1));
  Owned fitting;
  AcGeVector3d v;
  if (sidePath) {
    AcGePoint3d point;
    if (connectWithoutRectSaddle) {
      // The branch end, or the bend's straight, goes straight onto an opening of the side.
      if (end == nullptr || !main->GetPossibleConnPoint(s.origin, s.xAxis, end.get(), point, false)) return false;
      if (bend != nullptr && rectangular) {
        // A clone goes into the table, so the bend passed in stays out of it. The joints run
        // branch j1 to bend 0, bend 1 to straight 0, and the straight's joint 1 is stretched to
        // the side.
        MvProduct* clone = dynamic_cast<MvProduct*>(bend->Clone());
        if (clone == nullptr) return false;
        table->AddProduct(clone);
        if (!branch->ConnectWith(clone, j1, 0)) return false;
        Owned piece(ShapedStraight());
        if (piece == nullptr) return false;
        piece->RotateToSituation(0, clone->GetGlobalJointSituation(1), true);
        RotateAgainstJoint(clone, piece.get(), 1, 0);
        piece->StretchJointPosition(1, point);
        SetProperties(piece.get());
        MvProduct* added = piece.release();
        table->AddProduct(added);
        if (!added->ConnectWith(clone, 0, 1)) return false;
        // The flange is settled before the side connection, which meets this joint as an opening.
        FitFlangeToOpening(JointAt(added, 1));
        return main->ConnectToSide(added, 1);
      }
      FitFlangeToOpening(JointAt(branch, j1));
      // Without a bend no product is added: the branch itself is lengthened or shortened until its
      // end lies on the side.
      branch->StretchJointPosition(j1, point);
      return main->ConnectToSide(branch, j1);
    }
    double bB = branch->GetData("b");
    double bA = branch->GetData("a");
    // Where the frame's second axis is square to the main, the frame is turned a quarter and the
    // two sizes change places, so the saddle still matches the branch. A branch with a = 300 and b
    // = 200 gives a saddle with a = 200 and d = 300, or after the swap a = 300 and d = 200.
    if (MvGe::IsTolerant(std::abs(RadToDeg(s.yAxis.angleTo(main->situation.xAxis)) - 90.0))) {
      s.yAxis.rotateBy(std::numbers::pi / 2, s.xAxis);
      std::swap(bB, bA);
    }
    fitting = Owned(selector->NewProduct(VRectBranch::gpDesc, "a", bB, "d", bA, "", "", "", ""));
    if (fitting == nullptr || end == nullptr || !main->GetPossibleConnPoint(s.origin, s.xAxis, end.get(), point, false))
      return false;
    fitting->RotateToSituation(1, s, true);
    fitting->SetJointPosition(point, 0);
    // PlaceFitting below receives placement, so it must carry the saddle's own frame and centre
    // instead of the position passed in.
    placement = fitting->situation;
    placement.origin = fitting->GetCenter();
    // With the saddle's own second axis as v, the squaring further down works from the turn just
    // made and not from where the branch lies.
    v = fitting->situation.yAxis;
  } else {
    const bool aligned = MvGe::IsEqual(placement.xAxis, branch->situation.yAxis) ||
                         MvGe::IsEqual(-placement.xAxis, branch->situation.yAxis);
    // For a main with a = 400 and b = 250 the tee gets those same values when perpendicular, and a
    // = 250 and b = 400 otherwise. Its h is the branch's a where the tee's axis runs along the
    // branch's second axis, either way round, and b if not.
    std::map<std::string, double> measures = {{"b", main->GetData(perpendicular ? "b" : "a")},
                                              {"a", main->GetData(perpendicular ? "a" : "b")},
                                              {"h", branch->GetData(aligned ? "a" : "b")},
                                              {"r", MvProduct::pProportions->Values().rectBendRadius}};
    fitting = Owned(selector->NewProduct(VRectTee::gpDesc, measures, "", "", "", "", true));
    if (fitting == nullptr) return false;
    placement.yAxis = -placement.yAxis;
    v = placement.origin - branch->situation.origin;
  }
  MvProduct* placed = fitting.release();
  PlaceFitting(table, placed, placement);
  if (bend != nullptr && rectangular) {
    // A tee takes its second axis from the line to the bend's outlet; a tap keeps the turn it got
    // from the side.
    if (!tap)
      placed->situation.yAxis =
          SquareTo(placed->situation.xAxis, placed->situation.origin - bend->GetGlobalJointPosition(1));
    if (!InsertBend(table, bend, branch, placed, ShapedStraight(), tap ? StraightTurn::kFitting : StraightTurn::kNone))
      return false;
  } else {
    if (v.isPerpendicularTo(placed->situation.xAxis)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
    MvProduct* target = branch;
    int targetJoint = j1;
    // A straight that the copy put at the branch, where the fitting leaves it no length,
    // goes: the fitting meets the product behind it.
    const int farJoint = std::abs(j1 - 1);
    MvProductConnection* record = nullptr;
    // The first branch itself is exempt, whatever its length. If nothing is connected behind the
    // short straight, it stays as the target.
    if (branch->GetId() != firstId &&
        branch->GetGlobalJointPosition(farJoint).distanceTo(placed->GetGlobalJointPosition(1)) < MvGe::DistTol()) {
      if (MvProduct* behind = branch->GetConnProduct(farJoint, table, record)) {
        target = behind;
        // The joint index is read before DisconnectAll, since the record describes one of the
        // connections that call ends.
        targetJoint = record->otherJointIndex;
        branch->DisconnectAll(table);
        branch->deleted = true;
      }
    }
    if (!Connect(table, placed, target, 1, targetJoint)) return false;
  }
  if (tap) {
    for (int attempt = 0; attempt < kSideAttempts; ++attempt) {
      if (main->ConnectToSide(placed, 0)) return true;
      // There is no turn after the last refusal. Four quarter turns make a full one, so the fifth
      // attempt and a final failure both have the axis back where it began.
      if (attempt + 1 < kSideAttempts) placed->situation.yAxis.rotateBy(std::numbers::pi / 2, placed->situation.xAxis);
    }
    return false;
  }
  MvProduct* piece = nullptr;
  if (!MvSystemEditor::BreakUpStraight(main->GetId(), placed->GetId(), table, piece, false)) return false;
  // The split can leave a second piece of the main; its id is kept as the result before the tee's
  // connections are checked.
  if (piece != nullptr) resultId = piece->GetId();
  return MvSystemResolver::ControlProductConnections(placed, table, selector, nullptr);
}
