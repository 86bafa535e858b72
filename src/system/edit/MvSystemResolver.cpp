#include "system/edit/MvSystemResolver.h"

#include "product/MvProduct.h"

namespace {

// Appends the connection from product's joint to other's otherJoint, unless product is
// connected to other already or its joint is taken. True when the two are connected.
bool AddConnection(MvProduct* product, MvProduct* other, int joint, int otherJoint) {
  if (product->connections.Find(other->GetId())) return true;
  if (product->connections.Find(joint)) return false;
  auto* connection = new MvProductConnection;
  connection->jointIndex = joint;
  connection->otherJointIndex = otherJoint;
  connection->otherProductId = other->GetId();
  connection->otherHandle = other->handle;
  product->connections.Append(connection);
  return true;
}

}  // namespace

bool MvSystemResolver::ConnectWithReductionCheck(MvProductTable*, MvSelector*, MvProduct* product, MvProduct* other,
                                                 int joint, int otherJoint, bool, bool, const std::string&, bool,
                                                 bool) {
  if (product == nullptr || other == nullptr || product == other) return false;
  const bool there = AddConnection(product, other, joint, otherJoint);
  const bool back = AddConnection(other, product, otherJoint, joint);
  return there && back;
}

bool MvSystemResolver::RemoveReducerChain(MvProductTable*, MvProduct*, int, MvProductId&, int&) { return false; }
