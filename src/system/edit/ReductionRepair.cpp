/*
 * Replaces runs of reducers whose ends no longer fit the products they join. The work goes in two
 * passes: first each misfitting chain is marked deleted, cut from its two end products and queued,
 * then the queue is worked off by merging the two ends into one straight or connecting them anew.
 * The chain and its ends are scratch state, reset for every product examined, while the queue, the
 * changed ids and the result last for the whole run. Straights are stretched and the changed
 * products' connections controlled only after the queue is done, since both depend on the new
 * connections.
 */
#include "system/edit/ReductionRepair.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "joint/MvJoint.h"
#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/circular/VCircSharpReducer.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "selector/MvSelector.h"
#include "system/edit/MvErrorLog.h"
#include "system/edit/MvSystemEditor.h"
#include "system/edit/MvSystemResolver.h"

namespace {

MvJoint* JointOf(MvProduct* product, int index) {
  return std::as_const(product->joints)[static_cast<unsigned int>(index)];
}

// Two straights of one shape, which a merge can make one.
bool StraightsOfOneShape(const MvProduct* a, const MvProduct* b) {
  using MvClassFamily::IsOfRegisteredClass;
  return (IsOfRegisteredClass<VCircStraight>(a) && IsOfRegisteredClass<VCircStraight>(b)) ||
         (IsOfRegisteredClass<VFlatOvalStraight>(a) && IsOfRegisteredClass<VFlatOvalStraight>(b)) ||
         (IsOfRegisteredClass<VRectStraight>(a) && IsOfRegisteredClass<VRectStraight>(b));
}

// Sets the selector's series and system for a product's fittings and puts them back.
class SelectorFor {
 public:
  // The old series and system are read in the initializer list, before the body overwrites them.
  SelectorFor(MvSelector* selector, const MvProduct& product)
      : selector(selector), series(selector->GetCurrent()), system(selector->GetSystem()) {
    selector->SetCurrent(product.setName);
    selector->SetSystem(product.systemName);
  }
  // A copy would put the selector back a second time, at the end of its own life.
  SelectorFor(const SelectorFor&) = delete;
  SelectorFor& operator=(const SelectorFor&) = delete;
  // Runs on both ways out of Reconnect, the early return after a merge included.
  ~SelectorFor() {
    selector->SetCurrent(series);
    selector->SetSystem(system);
  }

 private:
  MvSelector* selector;
  std::string series;
  std::string system;
};

}  // namespace

// The changed ids are copied: those that a merge adds later do not reach the caller's set.
ReductionRepair::ReductionRepair(MvProductTable* table, MvSelector* selector, const std::set<MvProductId>& changed,
                                 MvErrorLog* log, bool excludeConnectors)
    : table(table), selector(selector), changed(changed), log(log), excludeConnectors(excludeConnectors) {}

bool ReductionRepair::Run() {
  result = true;
  if (table == nullptr || selector == nullptr) return result;
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (MvSystemResolver::IsReducer(product, false) || VCircInsulationStop::Cast(product) != nullptr)
      ExamineChain(product);
  }
  // Entries are read only when their turn comes, because a merge may redirect the ends of those
  // still waiting.
  for (std::size_t i = 0; i < pending.size(); ++i) Reconnect(pending[i]);
  // A new chain is seldom as long as the one it replaces: the straights at it are
  // stretched to meet it, so that the repaired run fits.
  if (!pending.empty()) MvSystemResolver::FixStraights(table);
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr || product->deleted || changed.count(id) == 0) continue;
    // A failure does not end the loop, so the remaining changed products are still controlled.
    if (!MvSystemResolver::ControlProductConnections(product, table, selector, log)) result = false;
  }
  return result;
}

// False also when the joint has no connection pair or its partner lies outside the collected
// chain.
bool ReductionRepair::EndMisfits(MvProduct* end, int joint) {
  MvJoint* own = JointOf(end, joint);
  MvProductConnection* record = nullptr;
  MvProductConnection* back = nullptr;
  if (own == nullptr || !end->GetConnectionPair(joint, table, record, back)) return false;
  MvProduct* member = table->GetProduct(record->otherProductId);
  if (member == nullptr || chain.count(member) == 0) return false;
  MvJoint* met = JointOf(member, record->otherJointIndex);
  return !MvSystemResolver::DimensionOK(own, met, end->GetGlobalJointSituation(joint),
                                        member->GetGlobalJointSituation(record->otherJointIndex));
}

// A chain is left alone unless it has two ends, at least one of them misfits and at least one is
// among the changed products.
void ReductionRepair::ExamineChain(MvProduct* product) {
  end1 = end2 = nullptr;
  chain.clear();
  CollectChain(product, excludeConnectors);
  bool misfit = false;
  bool endChanged = false;
  for (const auto& [end, joint] : {std::pair(end1, endJoint1), std::pair(end2, endJoint2)}) {
    if (end == nullptr) continue;
    misfit = EndMisfits(end, joint) || misfit;
    endChanged = endChanged || changed.count(end->GetId()) != 0;
  }
  // Only what the resize broke is repaired.
  if (!misfit || end1 == nullptr || end2 == nullptr || !endChanged) return;
  bool eccentric = false;
  for (MvProduct* member : chain) {
    member->deleted = true;
    eccentric = eccentric || VCircSharpReducer::Cast(member) != nullptr || VCircExcReducer::Cast(member) != nullptr;
  }
  end1->RemoveConnection(endJoint1);
  end2->RemoveConnection(endJoint2);
  // Ends are queued by id and joint, which lets a merge point a waiting entry at another product.
  pending.push_back({end1->GetId(), end2->GetId(), endJoint1, endJoint2, eccentric});
}

void ReductionRepair::CollectChain(MvProduct* start, bool excludeConnectorsHere) {
  // Depth-first on an explicit stack; only the first product's neighbours are tested
  // with the flag, deeper in the chain spigot connectors always count.
  struct Step {
    MvProduct* product;
    bool exclude;
    // Position of the next connection to look at, so that a step resumes where it stopped once the
    // deeper ones are popped.
    int next;
  };
  std::vector<Step> stack;
  // The set doubles as the visited mark: a product already in it is not pushed again, so a ring of
  // reducers ends.
  if (chain.insert(start).second) stack.push_back({start, excludeConnectorsHere, 0});
  while (!stack.empty()) {
    Step& step = stack.back();
    if (step.next >= step.product->connections.size()) {
      stack.pop_back();
      continue;
    }
    // The position advances before any push: push_back may move the stack's storage, after which
    // step must not be used.
    const MvProductConnection* connection = step.product->connections.GetAt(step.next++);
    MvProduct* other = connection != nullptr ? table->GetProduct(connection->otherProductId) : nullptr;
    if (other == nullptr) continue;
    if (MvSystemResolver::IsReducer(other, step.exclude)) {
      if (chain.insert(other).second) stack.push_back({other, false, 0});
    } else if (end1 == nullptr) {
      // The first two connections leading out of the chain become the ends and further ones are
      // ignored. One product met at two joints fills both.
      end1 = other;
      endJoint1 = connection->otherJointIndex;
    } else if (end2 == nullptr) {
      end2 = other;
      endJoint2 = connection->otherJointIndex;
    }
  }
}

void ReductionRepair::Reconnect(const PendingReconnection& record) {
  MvProduct* first = table->GetProduct(record.end1Id);
  MvProduct* second = table->GetProduct(record.end2Id);
  if (first == nullptr || second == nullptr) return;
  const SelectorFor fittings(selector, *first);
  const int j1 = record.end1Joint;
  const int j2 = record.end2Joint;
  if (StraightsOfOneShape(first, second) &&
      MvSystemResolver::DimensionOK(JointOf(first, j1), JointOf(second, j2), first->GetGlobalJointSituation(j1),
                                    second->GetGlobalJointSituation(j2))) {
    // One straight over both and the gap where the chain was.
    const int far = std::abs(j2 - 1);
    // Joints 0 and 1 are a straight's ends, so far is 1 for j2 = 0 and 0 for j2 = 1. In line, a
    // first straight of 1000, a gap of 200 and a second of 500 give one of 1700.
    first->StretchJointPosition(j1, second->GetGlobalJointPosition(far));
    MvSystemEditor::MoveSoftJoints(second, first, table);
    second->deleted = true;
    // What was connected at the second straight's far end now belongs at the stretched joint of
    // the first.
    second->MoveConnection(far, first, j1, table);
    // With straights A, B and C and a chain in each gap, merging B into A turns the waiting entry
    // B-C into A-C. Otherwise that entry would connect C to the deleted B.
    for (PendingReconnection& later : pending) {
      if (later.end1Id == second->GetId() && later.end1Joint == far) {
        later.end1Id = first->GetId();
        later.end1Joint = j1;
      }
      if (later.end2Id == second->GetId() && later.end2Joint == far) {
        later.end2Id = first->GetId();
        later.end2Joint = j1;
      }
    }
    // The changed end may have been the second one, which is now deleted and skipped by the final
    // control; the merged straight is controlled in its place.
    changed.insert(first->GetId());
    return;
  }
  if (!MvSystemResolver::ConnectWithReductionCheck(table, selector, first, second, j1, j2, record.eccentric, false, "",
                                                   false, true)) {
    // The remaining entries are still tried; one failure is enough to make Run return false.
    result = false;
    if (log != nullptr) LogPlacedError(log, 0, first->GetId(), second->GetId(), first->GetGlobalJointSituation(j1), "");
  }
}
