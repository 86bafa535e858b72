// MvAcMain::SwapProduct: a new product takes the place of an old one in a product table.
#include <utility>
#include <vector>

#include "settings/MvAcMain.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/terminal/VTerminal.h"
#include "system/edit/MvSystemResolver.h"

bool MvAcMain::SwapProduct(MvProduct* oldProduct, MvProduct* newProduct, MvProductTable* table,
                           MvSelector* selector) {
  newProduct->situation = oldProduct->situation;
  newProduct->SetCenter(oldProduct->GetCenter());
  newProduct->systemName = oldProduct->systemName;
  newProduct->systemClass = oldProduct->systemClass;
  newProduct->floor = oldProduct->floor;
  newProduct->designStatus = oldProduct->designStatus;
  newProduct->dimensionStatus = oldProduct->dimensionStatus;
  newProduct->designFlow = oldProduct->designFlow;
  newProduct->flow = oldProduct->flow;
  const VTerminal* oldTerminal = VTerminal::Cast(oldProduct);
  VTerminal* newTerminal = VTerminal::Cast(newProduct);
  if (oldTerminal != nullptr && newTerminal != nullptr) newTerminal->soundArray = oldTerminal->soundArray;

  // A snapshot: disconnecting changes the old product's list while it is walked. A
  // partner missing from the table is skipped; its connection stays with the old product.
  std::vector<MvProductConnection> snapshot;
  for (int i = 0; i < oldProduct->connections.size(); ++i) {
    if (const MvProductConnection* connection = oldProduct->connections.GetAt(i)) snapshot.push_back(*connection);
  }
  for (const MvProductConnection& connection : snapshot) {
    MvProduct* other = table->GetProduct(connection.otherProductId);
    if (other == nullptr) continue;
    const int joint = connection.jointIndex;
    int otherJoint = connection.otherJointIndex;
    MvProductId farId;
    int farJoint = 0;
    if (MvSystemResolver::RemoveReducerChain(*table, oldProduct, joint, farId, farJoint)) {
      other = table->GetProduct(farId);
      otherJoint = farJoint;
    } else if (MvSystemResolver::IsReducer(other, false)) {
      // The chain ended at a free joint and is gone; its first reducer, now marked
      // deleted, must not be joined to the new product.
      continue;
    } else {
      oldProduct->Disconnect(joint, table);
    }
    // The list's read-only lookup: null for a missing or empty entry.
    if (std::as_const(newProduct->joints)[static_cast<unsigned>(joint)] != nullptr) {
      MvSystemResolver::ConnectWithReductionCheck(table, selector, newProduct, other, joint, otherJoint, false, false,
                                                  "", false, true);
    }
  }
  oldProduct->deleted = true;
  return true;
}
