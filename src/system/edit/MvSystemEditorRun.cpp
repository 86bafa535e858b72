// Changes to a run beside the cuts: a chain of products taken out, and a circular bend
// replaced by a tee.
#include <cstdlib>
#include <memory>
#include <numbers>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircTee.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"

using MvEndFittings::JointAt;

namespace {

// The last of the product's connections, in list order, that leads out of the chain,
// skipping the one at the excluded joint (none when negative); null for none.
const MvProductConnection* FindOuterConnection(const MvProduct* product, const std::set<MvProductId>& chain,
                                               int excludedJoint) {
  const MvProductConnection* outer = nullptr;
  for (int position = 0; position < product->connections.size(); ++position) {
    const MvProductConnection* connection = product->connections.GetAt(position);
    if (connection == nullptr || (excludedJoint >= 0 && connection->jointIndex == excludedJoint)) continue;
    if (chain.count(connection->otherProductId) == 0) outer = connection;
  }
  return outer;
}

}  // namespace

bool MvSystemEditor::PullOutSequence(std::set<MvProductId>& ids, MvProductTable* table) {
  if (ids.empty()) return false;
  MvProduct* first = table->GetProduct(*ids.begin());
  MvProduct* last = table->GetProduct(*ids.rbegin());
  if (first == nullptr || last == nullptr) return false;
  const MvProductConnection* toA = FindOuterConnection(first, ids, -1);
  if (toA == nullptr) return false;
  const MvProductConnection* toB = FindOuterConnection(last, ids, first == last ? toA->jointIndex : -1);
  if (toB == nullptr) return false;
  MvProduct* a = table->GetProduct(toA->otherProductId);
  MvProduct* b = table->GetProduct(toB->otherProductId);
  if (a == nullptr || b == nullptr) return false;
  // Read before the chain lets go of the records.
  const int jointA = toA->otherJointIndex;
  const int jointB = toB->otherJointIndex;
  if (!MvProductConnection::IsValid(JointAt(*a, jointA), JointAt(*b, jointB), a, b)) return false;
  for (const MvProductId& id : ids) {
    if (MvProduct* product = table->GetProduct(id)) {
      product->DisconnectAll(table);
      product->deleted = true;
    }
  }
  return a->ConnectWith(b, jointA, jointB);
}

MvProductId MvSystemEditor::SwitchBendForTee(const MvProductId& bendId, VCircTee* tee, int bendEnd,
                                             MvProductTable* table) {
  MvProduct* bend = table->GetProduct(bendId);
  if (!MvClassFamily::IsOfRegisteredClass<VCircBend>(bend)) return MvProductId();
  const std::unique_ptr<MvJoint> start(bend->GetGlobalJoint(0));
  const std::unique_ptr<MvJoint> end(bend->GetGlobalJoint(1));
  if (start == nullptr || end == nullptr) return MvProductId();
  const int otherEnd = std::abs(bendEnd - 1);
  const MvSituation& branchSide = (bendEnd == 0 ? start : end)->situation;
  const MvSituation& runSide = (bendEnd == 0 ? end : start)->situation;
  table->AddProduct(tee);

  // The run enters where the bend's other end was; the branch leaves towards the end
  // that is kept.
  const AcGeVector3d xAxis = -runSide.xAxis;
  const AcGeVector3d normal = xAxis.crossProduct(branchSide.xAxis);
  AcGeVector3d yAxis = xAxis;
  yAxis.rotateBy(std::numbers::pi / 2, normal);
  tee->situation.xAxis = xAxis;
  tee->situation.yAxis = yAxis;
  tee->SetCenter(MvGe::Polar(start->situation.origin, -start->situation.xAxis, bend->GetLength()));

  bend->MoveConnection(bendEnd, tee, 1, table);
  bend->MoveConnection(otherEnd, tee, 0, table);
  MvSystemResolver::FixStraights(table);
  bend->deleted = true;
  return tee->GetId();
}
