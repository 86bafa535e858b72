// The connection checks: remote connections, free hard joints and mismatched sizes, each
// looked at one connection at a time, and the repair of one product's mismatched
// connections through the reduction check.
#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "joint/MvCircJoint.h"
#include "filing/MvDimension.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "joint/VUnconnectableRectJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/equipment/VStartSymbol.h"
#include "system/edit/MvConnectionWalk.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

using MvConnectionWalk::Deleted;
using MvConnectionWalk::ForEachConnection;
using MvEndFittings::JointAt;

bool IsStartSymbol(const MvProduct* product) { return product->IsKindOf(VStartSymbol::gpDesc); }

// The series and system of the selector, put back when the scope ends.
class SelectorChoice {
 public:
  // The selector may be null, since ControlProductConnections accepts one; then nothing is read
  // here and nothing is put back later.
  explicit SelectorChoice(MvSelector* selector) : selector(selector) {
    if (selector == nullptr) return;
    range = selector->GetCurrent();
    system = selector->GetSystem();
  }
  // A copy would put the same values back a second time when its own scope ended, over whatever
  // had been chosen since.
  SelectorChoice(const SelectorChoice&) = delete;
  SelectorChoice& operator=(const SelectorChoice&) = delete;
  ~SelectorChoice() {
    if (selector == nullptr) return;
    selector->SetCurrent(range);
    selector->SetSystem(system);
  }

 private:
  MvSelector* selector;  // not owned
  std::string range;
  std::string system;
};

}  // namespace

// The size as log text: a circular end gives its width alone, such as 250, a rectangular or
// flat-oval one its width before its height, such as 400x200. A null joint, a joint without a
// dimension and any other kind give an empty string, so the result can be joined into a message
// untested.
std::string DimensionText(MvJoint* joint) {
  if (joint == nullptr) return "";
  MvDimension* dimension = joint->GetDimension();
  if (dimension == nullptr) return "";
  if (MvCircJoint::Cast(joint) != nullptr) return FormatNumber(dimension->GetWidth(), 0);
  if (MvRectJoint::Cast(joint) != nullptr || MvFlatOvalJoint::Cast(joint) != nullptr)
    return FormatNumber(dimension->GetWidth(), 0) + "x" + FormatNumber(dimension->GetHeight(), 0);
  return "";
}

// Measures between the world positions of the two connected joints and logs the pairs too far
// apart; nothing is moved or disconnected. The walk is asked to include what is deleted, where
// ConnectedDimensionsOK has it left out.
void MvSystemResolver::CollectRemoteConnections(MvProductTable* table, MvErrorLog* log, double maxDistance) {
  if (log == nullptr) return;
  ForEachConnection(table, Deleted::kIncluded,
                    [&](MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
                      const double distance =
                          product->GetGlobalJointPosition(connection.jointIndex)
                              .distanceTo(other->GetGlobalJointPosition(connection.otherJointIndex));
                      if (!MvGe::IsFartherThan(distance, maxDistance)) return;
                      LogConnectionError(log, MvErrorLogEntry::kApart, product->GetId(), other->GetId(),
                                         connection.jointIndex, connection.otherJointIndex,
                                         "Distance " + FormatNumber(distance, 1));
                    });
}

// A joint counts as free when its own product's connection list has no entry for its index.
// Whether the product at the far end of an entry still exists is not looked at.
void MvSystemResolver::CollectUnconnectedObjects(MvProductTable* table, MvErrorLog* log) {
  if (table == nullptr || log == nullptr) return;
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    for (MvJointIterator joint(&product->joints, true); !joint.Done(); joint++) {
      // An end of this kind is expected to have no connection, so leaving it free is no error.
      if (joint.Joint() == nullptr || joint.Joint()->IsKindOf(VUnconnectableRectJoint::gpDesc)) continue;
      if (!product->connections.Find(joint.Index()))
        LogJointError(log, MvErrorLogEntry::kUnconnected, product->GetId(), joint.Index(), "");
    }
  }
}

// True when no pair mismatches, so also for a table without connections. The walk goes on after a
// mismatch, so that later ones are logged too.
bool MvSystemResolver::ConnectedDimensionsOK(MvProductTable* table, MvErrorLog* log) {
  bool matches = true;
  ForEachConnection(table, Deleted::kLeftOut,
                    [&](MvProduct* product, const MvProductConnection& connection, MvProduct* other) {
                      // A product connected to itself is passed over.
                      if (other->deleted || other->GetId() == product->GetId()) return;
                      MvJoint* own = JointAt(*product, connection.jointIndex);
                      MvJoint* others = JointAt(*other, connection.otherJointIndex);
                      if (own == nullptr || others == nullptr || !own->IsHard() || !others->IsHard()) return;
                      // Size alone does not decide: the situations tell how the sections are
                      // turned. A 400x200 end against a 200x400 one fails when their second axes
                      // lie alike, but passes when these are 90 degrees apart.
                      if (DimensionOK(own, others, product->GetGlobalJointSituation(connection.jointIndex),
                                      other->GetGlobalJointSituation(connection.otherJointIndex)))
                        return;
                      matches = false;
                      // Both sizes can read the same, as in "400x200 with 400x200": equal oblong
                      // sections a quarter turn apart are a mismatch too.
                      LogConnectionError(log, MvErrorLogEntry::kSizeMismatch, product->GetId(), other->GetId(),
                                         connection.jointIndex, connection.otherJointIndex,
                                         DimensionText(own) + " with " + DimensionText(others));
                    });
  return matches;
}

// False when at least one mismatch could not be repaired; a null product or table counts as in
// order.
bool MvSystemResolver::ControlProductConnections(MvProduct* product, MvProductTable* table, MvSelector* selector,
                                                 MvErrorLog* log) {
  if (product == nullptr || table == nullptr) return true;
  bool inOrder = true;
  // Must stand before the two setters below, because it records what they overwrite. Its
  // destructor restores both on return.
  const SelectorChoice kept(selector);
  if (selector != nullptr) {
    selector->SetCurrent(product->setName);
    selector->SetSystem(product->systemName);
  }
  // The indices first: a repair changes the connection list, never the joint list.
  std::vector<int> indices;
  for (MvJointIterator joint(&product->joints, false); !joint.Done(); joint++) indices.push_back(joint.Index());

  for (const int index : indices) {
    // Looked up afresh for each index, because an earlier repair may have removed or replaced the
    // entry.
    const MvProductConnection* connection = product->connections.GetAtJointIndex(index);
    if (connection == nullptr) continue;
    MvProduct* other = table->GetProduct(connection->otherProductId);
    if (other == nullptr || other->deleted) continue;
    if (IsStartSymbol(product) || IsStartSymbol(other)) continue;
    // Copied out now, because the removals below may destroy the entry that the pointer refers to.
    const int otherIndex = connection->otherJointIndex;
    MvJoint* own = JointAt(*product, index);
    MvJoint* others = JointAt(*other, otherIndex);
    if (own == nullptr || others == nullptr) continue;
    if (DimensionOK(own, others, product->GetGlobalJointSituation(index), other->GetGlobalJointSituation(otherIndex)) ||
        !own->IsHard() || !others->IsHard())
      continue;

    // Each product holds its own entry for the connection, so both are removed to give the retry
    // two free ends.
    product->RemoveConnection(index);
    other->RemoveConnection(otherIndex);
    if (ConnectWithReductionCheck(table, selector, product, other, index, otherIndex, false, true, "", false, true))
      continue;
    inOrder = false;
    // Logged at the place of this product's joint. The old pair is then rejoined only if the
    // failed try left both ends free; an end taken meanwhile keeps its new connection.
    LogPlacedError(log, MvErrorLogEntry::kUnrepairedSize, product->GetId(), other->GetId(),
                   product->GetGlobalJointSituation(index), "");
    // The misfit stays in the data, so that every later check still sees it.
    if (!product->connections.Find(index) && !other->connections.Find(otherIndex))
      product->ConnectWith(other, index, otherIndex);
  }
  return inOrder;
}
