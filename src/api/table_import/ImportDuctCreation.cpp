/*
 * Turns one import record into a product, trying a recalled product first and then going by the
 * record's kind. The creators read the record's hard joints in ascending index, take size and
 * placement from them and enter in the record's joint map which product joint stands for which
 * record joint. That map keeps its first entry for a record joint, so the order of mapping matters
 * and a failed attempt must not leave entries behind. A tee is found by joining two scratch
 * straights, and a cross is built from such a tee.
 */
#include "api/table_import/ImportDuctCreation.h"

#include <cmath>
#include <memory>

#include "api/table_import/ImportComponentCreation.h"
#include "api/table_import/ImportRecordJoints.h"
#include "api/table_import/ImportTeeJoiner.h"
#include "api/table_import/MvTableImport.h"
#include "filing/MvDimension.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircFlex.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "system/join/MvSystemJoin.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

// Bends are made up to a right angle; a record a little beyond it is taken for one.
constexpr double kLargestBend = 90.0;
constexpr double kLargestTakenForRightAngle = 92.0;
// Ends within this many degrees of one line belong to the run of a tee.
constexpr double kRunAngle = 5.0;
// The scratch straights of a tee reach this many times the run's length, so the joiner
// finds room for its tee on both.
constexpr double kScratchLengthFactor = 10.0;

// The angle has no sign and lies between 0 and 180, so the order of the two vectors does not
// matter.
double DegreesBetween(const AcGeVector3d& a, const AcGeVector3d& b) { return a.angleTo(b) * 180.0 / M_PI; }

// A tee or cross record without a fitting, made a straight with side joints when the
// import falls back so.
MvProduct* FallBackToStraight(MvTableImport& import, MvImportRecord& record) {
  if (!import.fallbackToStraight) return nullptr;
  // The kind changes on the record itself and stays changed even when no straight can be made, so
  // whatever reads it later no longer sees a tee or cross.
  record.kind = MvImportRecord::eStraightWithBranches;
  return CreateStraightWithBranches(import, record);
}

// The first joint of the product whose world x axis agrees with the direction; -1 when
// none does.
int JointFacing(const MvProduct& product, const AcGeVector3d& direction) {
  for (const auto& [index, joint] : product.joints.GetEntries()) {
    // Only the direction is compared, not the position, so of two joints facing the same way the
    // first in the list is the answer.
    if (joint != nullptr && MvGe::IsEqual(product.GetGlobalJointSituation(index).xAxis, direction)) return index;
  }
  return -1;
}

}  // namespace

MvProduct* CreateProduct(MvTableImport& import, MvImportRecord& record) {
  if (import.recallExisting) {
    // A recalled product is returned before the kind is looked at, so it also serves kinds that
    // have no creator below.
    if (MvProduct* recalled = RecallExistingProduct(import, record)) return recalled;
  }
  MvProduct* made = nullptr;
  switch (record.kind) {
    case MvImportRecord::eStraight:
      return CreateStraight(import, record);
    case MvImportRecord::eBend:
      return CreateBend(import, record);
    case MvImportRecord::eTee:
      made = CreateTee(import, record);
      return made != nullptr ? made : FallBackToStraight(import, record);
    case MvImportRecord::eCross:
      made = CreateCross(import, record);
      return made != nullptr ? made : FallBackToStraight(import, record);
    case MvImportRecord::eStraightWithBranches:
      return CreateStraightWithBranches(import, record);
    // A record that may be either is tried as a damper, then as a silencer; the generic component
    // is the last resort.
    case MvImportRecord::eDamperOrSilencer:
      made = CreateDamper(import, record);
      if (made == nullptr) made = CreateSilencer(import, record);
      return made != nullptr ? made : CreateGenericComponent(import, record);
    case MvImportRecord::eDamper:
      made = CreateDamper(import, record);
      return made != nullptr ? made : CreateGenericComponent(import, record);
    case MvImportRecord::eSilencer:
      made = CreateSilencer(import, record);
      return made != nullptr ? made : CreateGenericComponent(import, record);
    case MvImportRecord::eTerminal:
      return CreateTerminal(import, record, true);
    case MvImportRecord::eFlexibleDuct:
      return CreateFlexibleDuct(import, record);
    // Taps and connectors end here without a product; the import deals with them later, when it
    // solves the connections.
    default:
      return nullptr;
  }
}

MvProduct* CreateStraight(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 2) return nullptr;
  MvDimension* dimension = hard[0].joint->GetDimension();
  if (dimension == nullptr) return nullptr;
  MvProduct* straight = MvSystemJoin::NewStraight(import.workspace, dimension);
  if (straight == nullptr) return nullptr;
  // The length is the distance between the two joint origins: (0,0,0) and (3000,0,0) give 3000.
  // The direction of the second joint is not consulted.
  straight->SetLength(hard[0].joint->situation.origin.distanceTo(hard[1].joint->situation.origin));
  straight->RotateToSituation(0, hard[0].joint->situation, false);
  MapFirstTwoJoints(record, hard);
  return straight;
}

MvProduct* CreateStraightWithBranches(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 3) return nullptr;
  // Side joints are mapped here and the two ends by CreateStraight. Hard joints 0, 1, 2 and 3 end
  // as 0 to 0, 1 to 1, and both 2 and 3 to -1.
  for (std::size_t i = 2; i < hard.size(); ++i) record.MapJoint(hard[i].index, MvImportRecord::kSideJoint);
  return CreateStraight(import, record);
}

MvProduct* CreateBend(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 2) return nullptr;
  MvDimension* dimension = hard[0].joint->GetDimension();
  if (dimension == nullptr) return nullptr;
  const MvSituation& first = hard[0].joint->situation;
  const MvSituation& second = hard[1].joint->situation;
  // The joints' x axes are taken to point out of the part, so their negatives run inwards, towards
  // the corner.
  const AcGeVector3d firstLeg = -first.xAxis;
  const AcGeVector3d secondLeg = -second.xAxis;
  // The angle is the change of direction from entering at the first joint to leaving at the
  // second. With x axes (-1,0,0) and (0,1,0) the first leg is (1,0,0) and the angle 90. Rounding
  // comes before the limits: 92.4 becomes 92 and is made as 90, while 92.6 becomes 93 and is
  // refused.
  double angle = RoundTo(DegreesBetween(firstLeg, second.xAxis), 0);
  if (angle > kLargestTakenForRightAngle) return nullptr;
  if (angle > kLargestBend) angle = kLargestBend;
  AcGePoint3d corner;
  AcGePoint3d onSecond;
  // Legs that run along one line have no corner; the bend is then refused by its
  // factory, so the flag tells nothing further.
  MvGe::ClosestPoints(first.origin, firstLeg, second.origin, secondLeg, corner, onSecond);
  MvProduct* bend =
      MvSystemJoin::NewBend(import.workspace, angle, dimension, corner, firstLeg, secondLeg, first.yAxis, false);
  if (bend == nullptr) return nullptr;
  MapFirstTwoJoints(record, hard);
  return bend;
}

MvProduct* CreateTee(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 3) return nullptr;
  // ends[0] and ends[1] are the run, ends[2] the branch.
  ImportJoint ends[3] = {hard[0], hard[1], hard[2]};
  // The first hard joint is taken for a run end in either case; the test finds its partner. If the
  // first and third axes lie along one line, the second joint is the branch: axes -x, +y and +x
  // give 180, above 175, so the second and third are swapped.
  const double across = DegreesBetween(ends[0].joint->situation.xAxis, ends[2].joint->situation.xAxis);
  if (across < kRunAngle || across > 180.0 - kRunAngle) std::swap(ends[1], ends[2]);
  MvDimension* runDimension = ends[0].joint->GetDimension();
  MvDimension* branchDimension = ends[2].joint->GetDimension();
  if (runDimension == nullptr || branchDimension == nullptr) return nullptr;

  // The scratch table owns both straights and whatever the joiner puts in; it goes with
  // everything in it but the copy handed out.
  MvProductTable scratch;
  std::unique_ptr<MvProduct> run(MvSystemJoin::NewStraight(import.workspace, runDimension));
  std::unique_ptr<MvProduct> branch(MvSystemJoin::NewStraight(import.workspace, branchDimension));
  if (run == nullptr || branch == nullptr) return nullptr;
  run->SetLength(ends[0].joint->situation.origin.distanceTo(ends[1].joint->situation.origin));
  run->RotateToSituation(0, ends[0].joint->situation, false);
  // The branch takes its length from the run after the stretch, so a run of 500 makes both
  // straights 5000 long.
  run->SetLength(run->GetLength() * kScratchLengthFactor);
  branch->SetLength(run->GetLength());
  branch->RotateToSituation(0, ends[2].joint->situation, true);
  const MvProductId runId = scratch.AddProduct(run.release());
  // The plain pointer is kept because release empties the smart pointer, while the joiner still
  // needs the branch as its property product.
  MvProduct* branchProduct = branch.release();
  const MvProductId branchId = scratch.AddProduct(branchProduct);

  // The joiner is given ids, not products, so both straights must be in the scratch table before
  // it is made.
  ImportTeeJoiner joiner(import.workspace, &scratch, branchId, runId, 0, false);
  joiner.SetPropertyProduct(branchProduct);
  if (!joiner.TryConnectDirectly(false)) return nullptr;

  MvProduct* tee = nullptr;
  for (const MvProductId& id : scratch.IdsInOrder()) {
    MvProduct* candidate = scratch.GetProduct(id);
    // The tee is known by having exactly three hard joints, so a join that leaves no such product
    // in the table counts as no tee.
    if (candidate != nullptr && candidate->joints.NumberOfHardJoints() == 3) {
      tee = candidate;
      break;
    }
  }
  if (tee == nullptr) return nullptr;
  auto* copy = dynamic_cast<MvProduct*>(tee->Clone());
  if (copy == nullptr) return nullptr;
  // Connections carried over by the clone would refer to products of the scratch table, which is
  // gone once this method returns.
  copy->connections.PurgeAll();
  for (const auto& [index, joint] : copy->joints.GetEntries()) {
    if (joint == nullptr) continue;
    const AcGeVector3d direction = copy->GetGlobalJointSituation(index).xAxis;
    for (const ImportJoint& end : ends) {
      // Tee joints are matched to record joints by direction alone, since the tee's numbering need
      // not follow the record's. A tee joint that faces none of the three ends stays unmapped.
      if (MvGe::IsEqual(direction, end.joint->situation.xAxis)) {
        record.MapJoint(end.index, index);
        break;
      }
    }
  }
  return copy;
}

MvProduct* CreateCross(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() != 4) return nullptr;
  // The tee is only a pattern for the cross and is deleted on return. Its making also maps the
  // first three hard joints, and those entries are kept unchanged for the cross; only the fourth
  // is added below.
  const std::unique_ptr<MvProduct> tee(CreateTee(import, record));
  if (tee == nullptr) return nullptr;
  std::unique_ptr<MvProduct> cross(MvSystemJoin::NewX(import.workspace, import.table, tee.get()));
  if (cross != nullptr) {
    cross->situation = tee->situation;
    cross->SetCenter(tee->GetCenter());
    const int k = JointFacing(*cross, hard[3].joint->situation.xAxis);
    if (k >= 0) {
      record.MapJoint(hard[3].index, k);
      return cross.release();
    }
  }
  // CreateTee has already mapped three joints. MapJoint does not overwrite, so without this
  // clearing those entries would win over the ones that the fallback to a straight makes.
  record.jointMap.clear();
  return nullptr;
}

MvProduct* CreateFlexibleDuct(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 2) return nullptr;
  const MvDimension* dimension = hard[0].joint->GetDimension();
  if (dimension == nullptr) return nullptr;
  MvSituation start = hard[0].joint->situation;
  MvSituation end = hard[1].joint->situation;
  // Both situations are copies, so turning them round leaves the record's joints as they were.
  start.SetOpposite();
  end.SetOpposite();
  // The equivalent diameter lets a joint that is not round give a size for the circular duct.
  MvProduct* product = import.workspace->GetSelector()->NewProduct(VCircFlex::Desc(), dimension->EqDim(),
                                                                   std::string(), std::string(), std::string(),
                                                                   std::string());
  auto* flex = MvClassFamily::Cast<VCircFlex>(product);
  // A product of another class has no other owner yet and is deleted here; deleting null does
  // nothing.
  if (flex == nullptr) {
    delete product;
    return nullptr;
  }
  flex->SetControlPoints(start, end);
  MapFirstTwoJoints(record, hard);
  return flex;
}
