// The walk of the checks over a table's connections: each product in ascending id
// (those marked deleted too, unless left out), each of its connections in list order,
// with the other product when the table holds it. The checks report a pair from the
// product met first, so the order is the ids', never the tree's shape.
#pragma once


#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"

namespace MvConnectionWalk {

enum class Deleted { kIncluded, kLeftOut };

// Calls visit(product, connection, other); connections to a product the table lacks are
// passed over.
template <class Visit>
void ForEachConnection(MvProductTable* table, Deleted deleted, Visit visit) {
  if (table == nullptr) return;
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr || (deleted == Deleted::kLeftOut && product->deleted)) continue;
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) continue;
      if (MvProduct* other = table->GetProduct(connection->otherProductId)) visit(product, *connection, other);
    }
  }
}

}  // namespace MvConnectionWalk
