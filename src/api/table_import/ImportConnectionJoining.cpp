/*
 * Turns pairs of record joints into joins between products of the import's table. A pair comes
 * from a record's resolvedConnections, and both sides go through their record's jointMap: a
 * neighbour's joint of 0 or more is joined end to end by ConnectJoints, a negative one stands for
 * its side and takes a saddle. Connector and tap records without a product of their own are
 * bridged by joining their two neighbours. The pairs and the jointMap must therefore be filled
 * first, and handledJoints carries what was tried from one pass to the next.
 */
#include "api/table_import/ImportConnectionJoining.h"

#include <cmath>
#include <string>
#include <vector>

#include "api/table_import/ImportConnectionPairing.h"
#include "api/table_import/ImportRecordJoints.h"
#include "api/table_import/ImportTeeJoiner.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvDimension.h"
#include "joint/VCircMale.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "selector/MvWorkspace.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"

namespace {

// Joints whose equivalent diameters differ by no more than this are of one size.
constexpr double kSameSize = 1.0;

// The joiners may change the angle tolerance; a pass leaves it as it found it, however
// it ends.
class AngleToleranceKeeper {
 public:
  AngleToleranceKeeper() : saved(MvGe::angleTolerance) {}
  // A copy would write the saved value back a second time, at the end of its own life.
  AngleToleranceKeeper(const AngleToleranceKeeper&) = delete;
  AngleToleranceKeeper& operator=(const AngleToleranceKeeper&) = delete;
  ~AngleToleranceKeeper() { MvGe::angleTolerance = saved; }

 private:
  double saved;
};

// How far the point lies from the situation's axis, measured in the plane through the
// situation's origin square to its x axis.
double AcrossAxis(const MvSituation& situation, const AcGePoint3d& point) {
  // Taking the part along the axis out of the offset leaves the part across it, which needs an
  // axis of unit length. With the origin at 0, the axis along x and the point at (500, 3, 4), 500
  // is taken out and (0, 3, 4) remains, a distance of 5.
  const AcGeVector3d axis = situation.xAxis.normal();
  const AcGeVector3d offset = point - situation.origin;
  return (offset - axis * offset.dotProduct(axis)).length();
}

// Joins the branch's joint into the side of the main product by a saddle; the fitting
// takes the properties of the property product.
bool JoinBySaddle(MvTableImport& import, MvProduct& branch, int branchJoint, MvProduct& main,
                  MvProduct& propertyProduct) {
  ImportTeeJoiner joiner(import.workspace, &import.table, branch.id, main.id, branchJoint, true);
  // SolveConnections gives the main product here, JoinTapRecords the branch.
  joiner.SetPropertyProduct(&propertyProduct);
  return joiner.TryConnectDirectly(false);
}

std::int32_t HandledKey(const MvProductId& id) { return static_cast<std::int32_t>(id.Data()); }

bool IsMaleEnd(MvProduct& product, int joint) {
  return product.joints.Exists(joint) && MvClassFamily::Cast<VCircMale>(product.joints[joint]) != nullptr;
}

// The product at the joint and, in otherJoint, its joint there; null when none.
MvProduct* ConnectedAt(MvProduct& product, int joint, MvProductTable& table, int& otherJoint) {
  // otherJoint is written only when a product is found, so callers give it a value beforehand.
  MvProductConnection* connection = nullptr;
  MvProduct* other = product.GetConnProduct(joint, &table, connection);
  if (other != nullptr) otherJoint = connection->otherJointIndex;
  return other;
}

// Stretches a onto b's far end and hands it b's far connection and side taps; b is
// marked deleted.
void MergeStraights(MvProductTable& table, MvProduct& a, int aJoint, MvProduct& b, int bJoint) {
  // The ends are joints 0 and 1, so the far end of 0 is 1 and that of 1 is 0.
  const int far = std::abs(bJoint - 1);
  a.StretchJointPosition(aJoint, b.GetGlobalJointPosition(far));
  MvSystemEditor::MoveSoftJoints(&b, &a, &table);
  b.deleted = true;
  // a's joint still holds the spigot connector and has to be free before it takes over b's far
  // connection.
  a.Disconnect(aJoint, &table);
  b.MoveConnection(far, &a, aJoint, &table);
}

}  // namespace

bool SolveConnections(MvTableImport& import, bool jointToJoint, bool straightsOnly) {
  const AngleToleranceKeeper keeper;
  for (MvImportRecord* record : import.records) {
    import.meter->Step(1);
    // Joins made before the cancel stay in the table.
    if (import.meter->IsCanceled()) return false;
    MvProduct* product = import.table.GetProduct(record->productId);
    if (product == nullptr || product->deleted) continue;
    if ((record->kind == MvImportRecord::eStraight) != straightsOnly) continue;
    for (const auto& [ownJoint, neighbour] : record->resolvedConnections) {
      const auto& [name, otherJoint] = neighbour;
      // A pair can stand in both records; without this the neighbour's turn would try it again.
      if (import.handledJoints.count({HandledKey(record->productId), ownJoint}) != 0) continue;
      const auto own = record->jointMap.find(ownJoint);
      // The record's own side must be a real product end; a side joint can only be the neighbour's
      // part of a pair.
      if (own == record->jointMap.end() || own->second < 0) continue;
      const int e = own->second;
      if (product->connections.Find(e)) continue;
      MvImportRecord* other = import.FindRecord(name);
      MvProduct* neighbourProduct = other != nullptr ? import.table.GetProduct(other->productId) : nullptr;
      if (neighbourProduct == nullptr || neighbourProduct == product || neighbourProduct->deleted) continue;
      const auto mapped = other->jointMap.find(otherJoint);
      if (mapped == other->jointMap.end()) continue;
      const int m = mapped->second;
      if (m >= 0 && neighbourProduct->connections.Find(m)) continue;
      // With own jointMap {4: 1} and the neighbour's {7: -1}, the pair 4 and 7 gives e = 1 and m =
      // -1: the saddle pass joins product joint 1 into the neighbour's side, and the
      // joint-to-joint pass skips the pair.
      if (m < 0) {
        if (jointToJoint) continue;
        // The joiner's result is not needed: a joint it could not join stays tried.
        JoinBySaddle(import, *product, e, *neighbourProduct, *neighbourProduct);
      } else {
        if (!jointToJoint) continue;
        // A stretchable product is first drawn to the neighbour's joint, so that the ends meet
        // before they are connected.
        if (product->IsStretchable()) product->StretchJointPosition(e, neighbourProduct->GetGlobalJointPosition(m));
        ConnectJoints(import, &import.table, import.workspace->GetSelector(), product->id, neighbourProduct->id, e,
                      m);
      }
      // A joiner may have put another product in the record's place.
      product = import.table.GetProduct(record->productId);
      // Both sides are marked whether or not the join succeeded. Pairs skipped above are not
      // marked, which keeps them open for the other kind of pass.
      if (ownJoint >= 0) import.handledJoints.insert({HandledKey(record->productId), ownJoint});
      if (otherJoint >= 0) import.handledJoints.insert({HandledKey(other->productId), otherJoint});
      if (product == nullptr || product->deleted) break;
    }
  }
  return true;
}

void JoinConnectorRecords(MvTableImport& import) {
  for (MvImportRecord* record : import.records) {
    // A connector record that has its own product is joined by the ordinary passes instead.
    if (record->kind != MvImportRecord::eConnector || !record->productId.IsNull()) continue;
    const std::vector<ImportJoint> hard = HardJoints(*record);
    if (hard.size() != 2) continue;
    std::int32_t a = 0;
    std::int32_t b = 0;
    MvProduct* first = FindNeighbourProduct(import, *record, hard[0].index, a);
    MvProduct* second = FindNeighbourProduct(import, *record, hard[1].index, b);
    // Both ends may lead to one product, which cannot be joined to itself.
    if (first == nullptr || second == nullptr || first == second) continue;
    if (ConnectJoints(import, &import.table, import.workspace->GetSelector(), first->id, second->id, a, b)) {
      record->SetUsed(true);
    }
  }
}

void JoinTapRecords(MvTableImport& import) {
  for (MvImportRecord* record : import.records) {
    if (record->kind != MvImportRecord::eTap || !record->productId.IsNull()) continue;
    const std::vector<ImportJoint> hard = HardJoints(*record);
    if (hard.size() != 2) continue;
    // The main product is looked up by name, not through FindNeighbourProduct, because that
    // answers null when the mapped joint is not one the product has, as with a side joint. The
    // first hard joint is the main's end, the second the branch's.
    const auto mainName = record->connections.find(hard[0].index);
    if (mainName == record->connections.end()) continue;
    const MvImportRecord* mainRecord = import.FindRecord(mainName->second);
    if (mainRecord == nullptr) continue;
    MvProduct* main = import.table.GetProduct(mainRecord->productId);
    if (main == nullptr || main->deleted) continue;
    // The main record must map the record joint that the tap's resolved connection at
    // its first end names; which product joint that is does not matter, as the saddle
    // sits on the duct's side.
    const auto resolved = record->resolvedConnections.find(hard[0].index);
    if (resolved == record->resolvedConnections.end() || mainRecord->jointMap.count(resolved->second.second) == 0) {
      continue;
    }
    std::int32_t b = 0;
    MvProduct* branch = FindNeighbourProduct(import, *record, hard[1].index, b);
    if (branch == nullptr || branch == main) continue;
    if (JoinBySaddle(import, *branch, b, *main, *branch)) record->SetUsed(true);
  }
}

bool ConnectJoints(MvTableImport&, MvProductTable* table, MvSelector* selector, const MvProductId& idA,
                   const MvProductId& idB, int jointA, int jointB) {
  MvProduct* a = table->GetProduct(idA);
  MvProduct* b = table->GetProduct(idB);
  if (a == nullptr || b == nullptr) return false;
  // Both situations are read before the join, since they decide which reducer it gets.
  const MvSituation sa = a->GetGlobalJointSituation(jointA);
  const MvSituation sb = b->GetGlobalJointSituation(jointB);
  const double difference = std::abs(JointEquivalentDiameter(*a, jointA) - JointEquivalentDiameter(*b, jointB));
  // Reducing 200 to 160 with one wall flush puts the centres 20 apart, half the difference of 40.
  // The limit of a quarter, here 10, lies midway between that and centred ends: 20 apart gives an
  // eccentric reducer, 5 apart a concentric one.
  const bool eccentric = difference > kSameSize && AcrossAxis(sa, sb.origin) > difference / 4.0;
  const bool ok = MvSystemResolver::ConnectWithReductionCheck(table, selector, a, b, jointA, jointB, eccentric, false,
                                                              std::string(), false, true);
  if (!ok) return false;
  // The join may have replaced or removed a product, so the pointers are fetched again by id. If
  // one is gone there is nothing left to adjust, but the join itself succeeded.
  a = table->GetProduct(idA);
  b = table->GetProduct(idB);
  if (a == nullptr || b == nullptr) return true;
  // The second product handed over is the one whose section follows, so b goes there when it can
  // stretch; otherwise a does, without being asked.
  if (b->IsStretchable()) {
    AdjustConnectedPair(table, a, b, jointA, jointB);
  } else {
    AdjustConnectedPair(table, b, a, jointB, jointA);
  }
  b->keepUnadjusted = false;
  a->keepUnadjusted = false;
  return true;
}

void AdjustConnectedPair(MvProductTable* table, MvProduct* x, MvProduct* y, int jointX, int jointY) {
  const MvSituation before = y->GetGlobalJointSituation(jointY);
  // The whole of y is kept, not just its joint, so that an unwanted adjustment can be taken back
  // completely.
  MvCopyFiler kept;
  y->OutFields(&kept);
  MvSystemResolver::SectionAdjust(*table, x, jointX, y);
  const MvSituation after = y->GetGlobalJointSituation(jointY);
  // A shift along the joint's axis is what the adjustment is for; one across it would
  // tear the section away from its other neighbours.
  if (AcrossAxis(before, after.origin) > MvGe::DistTol()) {
    y->InFields(&kept);
    x->Disconnect(jointX, table);
    y->Disconnect(jointY, table);
  }
}

double JointEquivalentDiameter(MvProduct& product, int joint) {
  // In ConnectJoints a 0 from here makes the difference the other end's full diameter: 0 against
  // 160 gives 160 and an offset limit of 40.
  if (!product.joints.Exists(joint)) return 0.0;
  const MvDimension* dimension = product.joints[joint]->GetDimension();
  return dimension != nullptr ? dimension->EqDim() : 0.0;
}

void MarkFixedProducts(MvTableImport& import, const std::set<std::int32_t>& kinds) {
  // The flags are cleared throughout the table first, so products without a record, such as
  // fittings added by the joiners, do not keep an old mark.
  for (MvProductTableIterator it(&import.table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) product->keepUnadjusted = false;
  }
  for (const MvImportRecord* record : import.records) {
    MvProduct* product = import.table.GetProduct(record->productId);
    // ConnectJoints clears this flag on both its products, so a mark set here does not outlast a
    // later join of the same product.
    if (product != nullptr && kinds.count(record->kind) != 0) product->keepUnadjusted = true;
  }
  MvSystemResolver::SimpleAdjust(&import.table, false, false, false);
}

void MergeStraightsAtSpigotConnectors(MvTableImport& import) {
  std::set<MvProductId> added;
  // The ids are gathered before anything changes. Taking away the records' own products leaves
  // those added in joining, so a spigot connector that came from a record is not touched.
  for (MvProductTableIterator it(&import.table); !it.Done(); it.Next()) added.insert(it.GetCurrent().id);
  for (const MvImportRecord* record : import.records) added.erase(record->productId);
  MvProductTable& table = import.table;
  for (const MvProductId& id : added) {
    MvProduct* connector = table.GetProduct(id);
    if (MvClassFamily::Cast<VCircSpigotConnector>(connector) == nullptr || !IsMaleEnd(*connector, 0) ||
        !IsMaleEnd(*connector, 1)) {
      continue;
    }
    int a = 0;
    int b = 0;
    // The neighbours have to be found while the connector still holds its connections.
    MvProduct* first = ConnectedAt(*connector, 0, table, a);
    MvProduct* second = ConnectedAt(*connector, 1, table, b);
    if (MvClassFamily::Cast<VCircStraight>(first) != nullptr && MvClassFamily::Cast<VCircStraight>(second) != nullptr) {
      // In a run of three straights the first merge hands the second connector over to the
      // stretched straight. That connector then finds it in place of the deleted one, and the run
      // ends as a single straight.
      MergeStraights(table, *first, a, *second, b);
    }
    // The connector goes even when its neighbours are not both straights; they are then left
    // without a connection between them.
    connector->Disconnect(0, &table);
    connector->Disconnect(1, &table);
    connector->deleted = true;
  }
}
