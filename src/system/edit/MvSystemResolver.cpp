#include "system/edit/MvSystemResolver.h"

#include <cstdlib>

#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectReducer.h"

bool MvSystemResolver::ConnectWithReductionCheck(MvProductTable*, MvSelector*, MvProduct* product, MvProduct* other,
                                                 int joint, int otherJoint, bool, bool, const std::string&, bool,
                                                 bool) {
  if (product == nullptr || other == nullptr || product == other) return false;
  return product->ConnectWith(other, joint, otherJoint);
}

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
    const int nextJoint = connection->otherJointIndex;
    if (!IsReducer(next, false)) {
      if (found) {
        next->Disconnect(nextJoint, &table);
        farId = next->GetId();
        farJoint = nextJoint;
      }
      break;
    }
    product->Disconnect(joint, &table);
    next->deleted = true;
    joint = std::abs(nextJoint - 1);
    found = true;
    product = next;
  }
  return !farId.IsNull();
}
