/*
 * Collects the start points of a table's equipment, and walks the connections from one product to
 * the first start point that suits. Find sets the table, the start id and an empty visited set,
 * all of which Search relies on, so Search is called only through Find. A product is marked when
 * it is entered, so a loop of connections ends there instead of being walked again.
 */
#include "system/edit/MvStartPointFinder.h"

#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/equipment/VEquipment.h"

std::vector<std::pair<MvProductId, int>> GetStartPoints(MvProductTable& table) {
  std::vector<std::pair<MvProductId, int>> points;
  for (const MvProductId& id : table.IdsInOrder()) {
    auto* equipment = VEquipment::Cast(table.GetProduct(id));
    if (equipment == nullptr) continue;
    for (const auto& [joint, data] : equipment->GetStartPoints()) points.emplace_back(id, joint);
  }
  return points;
}

bool MvStartPointFinder::Find(MvProductTable* searched, const MvProductId& productId, MvProductId& id, int& joint) {
  table = searched;
  visited.clear();
  startId = productId;
  ItemFound found{};
  // The caller's id and joint are written only on success and keep their values otherwise.
  if (table == nullptr || !Search(table->GetProduct(productId), -1, found)) return false;
  id = found.id;
  joint = found.joint;
  return true;
}

bool MvStartPointFinder::Search(MvProduct* start, int entry, ItemFound& found) {
  // Depth-first on an explicit stack: each product with how far through its connections
  // the search has gone.
  struct Step {
    MvProduct* product;
    int entry;
    int next;
  };
  std::vector<Step> stack;
  const auto enter = [&](MvProduct* product, int joint) {
    if (product == nullptr || !visited.insert(product->GetId()).second) return false;
    if (auto* equipment = VEquipment::Cast(product)) {
      for (const auto& [point, data] : equipment->GetStartPoints()) {
        // Equipment entered by joint 1 with start points at 0 and 2 does not match and is walked
        // through like any other product; on the start product, entered at -1, the first point
        // listed matches.
        if (point == joint || product->GetId() == startId) {
          found = ItemFound{product->GetId(), point};
          return true;
        }
      }
    }
    stack.push_back(Step{product, joint, 0});
    return false;
  };
  if (enter(start, entry)) return true;
  while (!stack.empty()) {
    Step& step = stack.back();
    const MvProductConnectionPList& connections = step.product->connections;
    if (step.next >= connections.size()) {
      stack.pop_back();
      continue;
    }
    // The position moves on before enter is called, because its push may move the stack's elements
    // and leave step dangling.
    const MvProductConnection* connection = connections.GetAt(step.next++);
    if (connection == nullptr || connection->jointIndex == step.entry) continue;
    MvProduct* other = table->GetProduct(connection->otherProductId);
    if (other != nullptr && enter(other, connection->otherJointIndex)) return true;
  }
  return false;
}

bool FindStartPoint(MvProductTable* table, const MvProductId& productId, MvProductId& id, int& joint) {
  return MvStartPointFinder().Find(table, productId, id, joint);
}
