/*
 * Walks the connected products depth first on a stack of steps, each holding a product, its entry
 * joint and the neighbours still to be followed. ChildrenOf picks the neighbours when a product is
 * entered, and visited stops a second entry. The two walks differ in when they call
 * ProcessProduct: on entering, or once the neighbours are used up.
 */
#include "system/edit/MvProductAlgorithm.h"

#include "object/MvClassFamily.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VRadiator.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VTerminal.h"

namespace {

// A product of the walk and how far through its neighbours the walk has gone.
struct Step {
  MvProduct* product;
  int entry;
  MvProductAlgorithm::Children children;
  std::size_t next = 0;
};

}  // namespace

MvProductAlgorithm::MvProductAlgorithm(MvProductTable* table, bool passTerminals)
    : table(table), passTerminals(passTerminals) {}

void MvProductAlgorithm::TraverseTopDown(MvProduct* start, int entry) {
  // Emptied here so that one object can walk again; derived classes calling the Inside forms keep
  // the set and skip what earlier walks reached.
  visited.clear();
  TraverseTopDownInside(start, entry);
}

void MvProductAlgorithm::TraverseBottomUp(MvProduct* start, int entry) {
  visited.clear();
  TraverseBottomUpInside(start, entry);
}

MvProductAlgorithm::Children MvProductAlgorithm::ChildrenOf(MvProduct* product, int entry, bool runFirst) const {
  Children children;
  using MvClassFamily::IsOfRegisteredClass;
  // Such a product is still visited and processed, but with no neighbours, also when it is the
  // start.
  if (!passTerminals && (IsOfRegisteredClass<VTerminal>(product) || IsOfRegisteredClass<VGenericTerminal>(product) ||
                         IsOfRegisteredClass<VRadiator>(product) || IsOfRegisteredClass<VCoil>(product)))
    return children;
  const auto collect = [&](auto take) {
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr || connection->jointIndex == entry || !take(connection->jointIndex)) continue;
      if (table->GetProduct(connection->otherProductId) == nullptr) continue;
      children.emplace_back(connection->otherProductId, connection->otherJointIndex);
    }
  };
  if (runFirst) {
    // A tee's run (joints 0 and 2) before its branch.
    const auto onRun = [](int joint) { return joint == 0 || joint == 2; };
    // Two passes over the same connections: a tee entered at joint 0 with connections stored for
    // joints 0, 1, 2 gives joint 2 first, then joint 1.
    collect(onRun);
    collect([&](int joint) { return !onRun(joint); });
  } else {
    collect([](int) { return true; });
  }
  return children;
}

void MvProductAlgorithm::TraverseTopDownInside(MvProduct* start, int entry) {
  std::vector<Step> stack;
  const auto enter = [&](MvProduct* product, int joint) {
    if (!visited.insert(product->GetId()).second) return;
    Children children = ChildrenOf(product, joint, true);
    // Gets a copy of the neighbours, so changes ProcessProduct makes to its list do not alter the
    // path.
    ProcessProduct(product, children, joint);
    stack.push_back(Step{product, joint, std::move(children)});
  };
  if (start != nullptr) enter(start, entry);
  while (!stack.empty()) {
    Step& step = stack.back();
    if (step.next == step.children.size()) {
      stack.pop_back();
      continue;
    }
    // Copied out of the step, because enter may push onto the stack and so invalidate the
    // reference.
    const auto [id, joint] = step.children[step.next++];
    if (MvProduct* child = table->GetProduct(id)) enter(child, joint);
  }
}

void MvProductAlgorithm::TraverseBottomUpInside(MvProduct* start, int entry) {
  std::vector<Step> stack;
  const auto enter = [&](MvProduct* product, int joint) {
    if (!visited.insert(product->GetId()).second) return;
    stack.push_back(Step{product, joint, ChildrenOf(product, joint, false)});
  };
  if (start != nullptr) enter(start, entry);
  while (!stack.empty()) {
    Step& step = stack.back();
    if (step.next == step.children.size()) {
      // Processed after everything behind it.
      MvProduct* product = step.product;
      const int joint = step.entry;
      // Everything needed is taken out before pop_back destroys the step. For a run A, B, C
      // started at A, the order of processing is C, B, A.
      Children children = std::move(step.children);
      stack.pop_back();
      ProcessProduct(product, std::move(children), joint);
      continue;
    }
    const auto [id, joint] = step.children[step.next++];
    if (MvProduct* child = table->GetProduct(id)) enter(child, joint);
  }
}
