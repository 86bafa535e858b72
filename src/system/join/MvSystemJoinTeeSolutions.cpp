// The tee solutions of the tee joiner: the fitting that takes a branch into a main duct,
// chosen by the shapes of the two, built in a copy of the working table with the bend of
// a one-bend solution, and kept only when the fit check accepts the copy.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/MvMeasureMap.h"
#include "catalogue/MvProductBuilder.h"
#include "catalogue/MvSelector.h"
#include "host/MvWorkspace.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircExcSaddle.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircSaddle.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectSideProduct.h"
#include "products/rectangular/VRectStraight.h"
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

// Twice the inner lining of a hard-insulated product, 0 for none or a soft one. An
// insulation stop counts as lined exactly at its joint 0, whatever its insulation says
// (one without insulation is unlined).
template <class Stop>
double LiningOf(MvProduct* product, int joint) {
  const MvInsulation* insulation = product->insulation.get();
  if (IsOfRegisteredClass<Stop>(product)) {
    if (insulation == nullptr || joint != 0) return 0.0;
    return 2 * insulation->InternalThickness();
  }
  if (insulation == nullptr || !insulation->IsHard()) return 0.0;
  return 2 * insulation->InternalThickness();
}

bool IsSewer(MvDisciplineBase* discipline) { return discipline != nullptr && MvDisciplineSewer::Cast(discipline); }

// A second axis for a fitting whose first axis is given: the direction's part square to
// the first axis, made unit; the fitting's frame stays a rotation.
AcGeVector3d SquareTo(const AcGeVector3d& first, const AcGeVector3d& direction) {
  const AcGeVector3d x = first.normal();
  AcGeVector3d y = direction - x * direction.dotProduct(x);
  return y.isZeroLength() ? x.perpVector() : y.normal();
}

}  // namespace

double MvSystemJoinTee::SnapAngleToList(double radians, const std::vector<double>& allowed) {
  const double a = std::abs(RadToDeg(radians));
  double result = 0.0;
  for (std::size_t i = 0; i + 1 < allowed.size(); ++i) {
    if (allowed[i + 1] > a)
      return std::abs(a - allowed[i + 1]) > std::abs(a - allowed[i]) ? allowed[i] : allowed[i + 1];
    result = allowed[i + 1];
  }
  return result;
}

bool MvSystemJoinTee::HasCatalogueGroup(MvProductBuilder* catalogue, const std::string& range,
                                        const std::string& className, const std::string& jointCode) {
  if (catalogue == nullptr) return false;
  const auto [from, to] = catalogue->classProducts.equal_range(className);
  for (auto it = from; it != to; ++it) {
    const auto record = catalogue->groupInfos.find(it->second);
    if (record == catalogue->groupInfos.end()) continue;
    const MvProductBuilder::GroupInfo& group = record->second;
    if (group.jointGroupName == jointCode && group.setName == range && group.className == className) return true;
  }
  return false;
}

double MvSystemJoinTee::FittingAngle(MvProduct* branch, MvProduct* main, AngleRule rule) {
  double theta = branch->situation.xAxis.angleTo(main->situation.xAxis);
  if (theta > std::numbers::pi / 2 + kRightAngleMargin) theta = std::abs(std::numbers::pi - theta);
  MvDisciplineBase* discipline = main->GetDiscipline();
  if (rule == AngleRule::kSewer && IsSewer(discipline)) return SnapAngleToList(theta, sewerAngles);
  if (rule != AngleRule::kPlain && disciplineAngles && discipline != nullptr)
    return MvGe::GetDiscreteBendAngle(theta, joinDiameter, discipline);
  return MvGe::GetDiscreteBendAngle(theta);
}

MvSituation MvSystemJoinTee::FarFrame(MvProduct* branch, bool bothAxes, const MvSituation& placement,
                                      double& angle) const {
  MvSituation s = branch->GetGlobalJointSituation(std::abs(j1 - 1));
  s.xAxis = -s.xAxis;
  if (bothAxes) s.yAxis = -s.yAxis;
  // A placement off the branch's axis takes a square fitting.
  if (RadToDeg((placement.origin - s.origin).angleTo(s.xAxis)) > MvGe::AngleTol()) angle = 90.0;
  return s;
}

void MvSystemJoinTee::PlaceFitting(MvProductTable* table, MvProduct* fitting, const MvSituation& placement) {
  SetProperties(fitting);
  table->AddProduct(fitting);
  fitting->situation = placement;
  fitting->SetCenter(placement.origin);
}

bool MvSystemJoinTee::InsertBend(MvProductTable* table, MvProduct* bend, MvProduct* branch, MvProduct* fitting,
                                 MvProduct* straight) {
  Owned piece(straight);
  if (piece == nullptr) return false;
  MvProduct* clone = dynamic_cast<MvProduct*>(bend->Clone());
  if (clone == nullptr) return false;
  table->AddProduct(clone);
  if (!branch->ConnectWith(clone, j1, 0)) return false;
  // The straight runs from the bend to the fitting.
  piece->RotateToSituation(0, clone->GetGlobalJointSituation(1), true);
  RotateAgainstJoint(clone, piece.get(), 1, 0);
  piece->StretchJointPosition(1, fitting->GetGlobalJointPosition(1));
  SetProperties(piece.get());
  MvProduct* added = piece.release();
  table->AddProduct(added);
  if (!added->ConnectWith(clone, 0, 1)) return false;
  return Connect(table, fitting, added, 1, 1);
}

MvProductTable* MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement) {
  MvProduct* one = nullptr;
  MvProduct* other = nullptr;
  std::unique_ptr<MvProductTable> table(CreateTemporaryTable(one, other));
  const MvSystemFitController controller(table.get());
  MvProduct* branch = first;
  MvProduct* main = second;
  if (branch == nullptr || main == nullptr) return nullptr;
  bool made = false;
  if (auto* circular = Cast<VCircStraight>(branch)) {
    if (auto* circMain = Cast<VCircStraight>(main)) made = CreateTeeSolution(bend, placement, circular, circMain, table.get());
  }

  if (!branch->deleted) {
    if (made && turnBranch) TurnBranchToItsNeighbour(table.get(), branch);
    if (bend != nullptr && workspace->GetSettings()->flexConnection.flexMode == FlexConnectionSetting::eFlexWithBend &&
        IsOfRegisteredClass<VCircStraight>(branch) && !JoinTerminalToBend(table.get(), branch))
      return nullptr;
  }
  MvSystemResolver::FixStraights(table.get());
  if (!made || !controller.HasCorrectFit(table.get())) return nullptr;
  return table.release();
}

void MvSystemJoinTee::TurnBranchToItsNeighbour(MvProductTable* table, MvProduct* branch) {
  MvProductConnection* record = nullptr;
  MvProduct* neighbour = branch->GetConnProduct(j1, table, record);
  if (neighbour == nullptr || !neighbour->IsStretchable()) return;
  const int neighbourJoint = record->otherJointIndex;
  const MvSituation meeting = neighbour->GetGlobalJointSituation(neighbourJoint);
  branch->RotateToSituation(j1, meeting, true);
  if (!MvSystemResolver::DimensionOK(JointAt(branch, j1), JointAt(neighbour, neighbourJoint),
                                     branch->GetGlobalJointSituation(j1), meeting))
    branch->situation.yAxis.rotateBy(std::numbers::pi / 2, branch->situation.xAxis);
}

bool MvSystemJoinTee::JoinTerminalToBend(MvProductTable* table, MvProduct* branch) {
  const int farJoint = std::abs(j1 - 1);
  MvProductConnection* farRecord = nullptr;
  MvProductConnection* nearRecord = nullptr;
  MvProduct* far = branch->GetConnProduct(farJoint, table, farRecord);
  MvProduct* near = branch->GetConnProduct(j1, table, nearRecord);
  if (far == nullptr || near == nullptr || !IsAirTerminal(far)) return true;
  const int farOwn = farRecord->otherJointIndex;
  const int nearOwn = nearRecord->otherJointIndex;
  // The straight goes; the terminal meets the bend itself.
  branch->DisconnectAll(table);
  branch->deleted = true;
  MvSystemJoinEdges edges(workspace, table, far->GetId(), near->GetId(), farOwn, nearOwn);
  edges.SetPropertyProduct(table->GetProduct(firstId));
  return edges.TryConnectDirectly();
}

bool MvSystemJoinTee::CreateTeeSolution(MvProduct* bend, MvSituation placement, VCircStraight* branch,
                                        VCircStraight* main, MvProductTable* table) {
  double angle = FittingAngle(branch, main, AngleRule::kSewer);
  const MvSituation s = FarFrame(branch, false, placement, angle);
  const double tB = LiningOf<VCircInsulationStop>(branch, j1);
  const double tM = LiningOf<VCircInsulationStop>(main, 0);
  double dB = branch->GetDiameter();
  const double dM = main->GetDiameter();
  MvObjectClass* saddleClass = VCircSaddle::gpDesc;
  MvObjectClass* teeClass = VCircTee::gpDesc;
  if (eccentric && tB == 0.0 && tM == 0.0 && bend == nullptr) {
    AcGePoint3d onBranch;
    AcGePoint3d onMain;
    MvGe::ClosestPoints(s.origin, s.xAxis, placement.origin, placement.xAxis, onBranch, onMain);
    const double e = std::abs(dB - dM) / 2;
    const double apart = onBranch.distanceTo(onMain);
    if (std::abs(e - apart) < e / 10) {
      // The branch runs along the main's wall: the offset side goes towards it.
      const AcGePoint3d q = MvGe::Polar(placement.origin, placement.GetZVector().normal(), e);
      if (q.distanceTo(onBranch) > apart) placement.xAxis = -placement.xAxis;
      saddleClass = VCircExcSaddle::gpDesc;
      teeClass = VCircExcTee::gpDesc;
    }
  }

  MvSelector* selector = workspace->GetSelector();
  Owned fitting;
  if (tap) {
    if (tM > 0.0 && (tB > 0.0 || angle != 90.0)) return false;
    const auto ask = [&] {
      MvMeasureMap measures;
      measures.Add("diameter", dM);
      measures.Add("diameter3", dB - tB);
      measures.Add("angle", angle);
      return Owned(selector->NewProduct(saddleClass, measures, NormalizeSeriesName(branch->setName), "", "", ""));
    };
    fitting = ask();
    if (fitting == nullptr || fitting->GetData("diameter") != dM) {
      if (dB - tB > dM) dB = dM + tB;
      fitting = ask();
      if (fitting == nullptr || fitting->GetData("diameter") != dM) return false;
    }
  } else {
    const std::string code =
        HasCatalogueGroup(workspace->GetCatalogue(), main->setName, teeClass->GetName(), "MaMaMa") ? "MaMaMa" : "";
    const double d3 = dB - tB + tM;
    const auto ask = [&](double run) {
      std::map<std::string, double> measures = {
          {"diameter1", run}, {"diameter2", run}, {"diameter3", d3}, {"angle", angle}};
      return Owned(selector->NewProduct(teeClass, measures, main->setName, code, "", "", true));
    };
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

  selector->SetCurrent(branch->setName);
  MvProduct* placed = fitting.release();
  PlaceFitting(table, placed, placement);
  if (bend != nullptr) {
    placed->situation.yAxis =
        SquareTo(placed->situation.xAxis, bend->GetGlobalJointPosition(1) - placed->situation.origin);
    if (!InsertBend(table, bend, branch, placed,
                    selector->NewProduct(VCircStraight::gpDesc, joinDiameter, "", "", "", "")))
      return false;
  } else {
    if (!IsOfRegisteredClass<VCircExcTee>(placed)) {
      const AcGeVector3d v = branch->situation.origin - placed->situation.origin;
      if (v.isPerpendicularTo(placed->situation.xAxis)) placed->situation.yAxis = SquareTo(placed->situation.xAxis, v);
    }
    if (!Connect(table, placed, branch, 1, j1)) return false;
  }
  return FinishFitting(table, placed, main, true);
}

bool MvSystemJoinTee::FinishFitting(MvProductTable* table, MvProduct* fitting, MvProduct* main, bool ownSplit) {
  if (tap) return main->ConnectToSide(fitting, 0);
  MvSelector* selector = workspace->GetSelector();
  MvProduct* piece = nullptr;
  const bool split =
      ownSplit ? BreakUpStraight(selector, main->GetId(), fitting->GetId(), table, piece)
               : MvSystemEditor::BreakUpStraight(main->GetId(), fitting->GetId(), table, piece, false);
  if (!split) return false;
  if (piece != nullptr) resultId = piece->GetId();
  return MvSystemResolver::ControlProductConnections(fitting, table, selector, nullptr);
}
