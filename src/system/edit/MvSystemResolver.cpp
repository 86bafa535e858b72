/*
 * Takes apart connections of a product table that no longer serve. One routine strips the run of
 * reducers hanging at a joint; the other cuts connections whose ends cannot meet, then lets free
 * ends that lie together join again. Both reach a neighbour through GetConnProduct, which also
 * hands back the connection record, and both cut it with Disconnect. Removed reducers stay in the
 * table under the deleted mark.
 */
#include "system/edit/MvSystemResolver.h"

#include <cstdlib>
#include <memory>
#include <numbers>

#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectReducer.h"
#include "util/MvGe.h"

bool MvSystemResolver::IsReducer(const MvProduct* product, bool excludeSpigotConnectors) {
  if (product == nullptr) return false;
  if (VCircReducer::Cast(product) || VFlatOvalReducer::Cast(product) || VFlatOvalCircTrans::Cast(product) ||
      VRectReducer::Cast(product) || VRectCircTrans::Cast(product) || VFlatOvalRectTrans::Cast(product)) {
    return true;
  }
  return !excludeSpigotConnectors && VCircSpigotConnector::Cast(product) != nullptr;
}

bool MvSystemResolver::RemoveReducerChain(MvProductTable& table, MvProduct* product, int joint, MvProductId& farId,
                                          int& farJoint) {
  farId = MvProductId();
  bool found = false;
  // Every pass removes one connection, so the walk ends also on a ring of reducers.
  while (product != nullptr) {
    MvProductConnection* connection = nullptr;
    MvProduct* next = product->GetConnProduct(joint, &table, connection);
    if (next == nullptr) break;
    // Read before any Disconnect, since that removes the record holding the index.
    const int nextJoint = connection->otherJointIndex;
    if (!IsReducer(next, false)) {
      // Here product is the last reducer removed, still joined to next. Without a removed reducer,
      // next is the first neighbour and keeps its connection.
      if (found) {
        next->Disconnect(nextJoint, &table);
        farId = next->GetId();
        farJoint = nextJoint;
      }
      break;
    }
    product->Disconnect(joint, &table);
    next->deleted = true;
    // Crosses to the reducer's other joint: entered at 0 it leaves at 1, entered at 1 it leaves at
    // 0.
    joint = std::abs(nextJoint - 1);
    found = true;
    product = next;
  }
  // Still null when the chain ended at a free joint; farJoint is then left unset.
  return !farId.IsNull();
}

void MvSystemResolver::AuditJoints(MvProductTable* table, bool directionAudit) {
  if (table == nullptr) return;
  constexpr double kFacingLimit = std::numbers::pi / 8;
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    // Disconnecting changes connection records only, never the joint map walked here.
    for (const auto& [index, joint] : product->joints.GetEntries()) {
      MvProductConnection* connection = nullptr;
      MvProduct* other = product->GetConnProduct(index, table, connection);
      if (other == nullptr || other == product) continue;
      const std::unique_ptr<MvJoint> own(product->GetGlobalJoint(index));
      const std::unique_ptr<MvJoint> others(other->GetGlobalJoint(connection->otherJointIndex));
      bool invalid = !MvProductConnection::IsValid(own.get(), others.get(), product, other);
      if (!invalid && directionAudit && own != nullptr && others != nullptr) {
        // Axes exactly opposed give 0; a joint turned 30 degrees off gives about 0.52, above the
        // limit of about 0.39, and is cut.
        invalid = own->situation.xAxis.angleTo(-others->situation.xAxis) >= kFacingLimit;
      }
      if (invalid) product->Disconnect(index, table);
    }
  }
  // Runs last, so that ends freed above can also find partners.
  ConnectAdjacentConnections(table, MvGe::DistTol(), true);
}
