// The connection side of MvProduct: joining, moving, swapping, finding and removing the
// records of joined joints, and the clean-ups of invalid records and unused soft joints.
#include <memory>
#include <set>
#include <vector>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbObjectId.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "product/MvProductDrawing.h"
#include "product/MvProductTable.h"

bool MvProduct::AddConnection(MvProduct* other, int ownJoint, int otherJoint) {
  if (!other) return false;
  // One record per other product; products outside a table all have the null id and
  // are told apart by nothing here, so only a real id counts as already joined.
  if (!other->id.IsNull() && connections.Find(other->id)) return true;
  // Checked before joining, so a refused joint leaves flanges and system types alone.
  if (connections.Find(ownJoint)) return false;
  auto record = std::make_unique<MvProductConnection>();
  if (!record->Connect(this, ownJoint, other, otherJoint)) return false;
  connections.Append(record.release());
  return true;
}

bool MvProduct::ConnectWith(MvProduct* other, int ownJoint, int otherJoint) {
  if (!other) return false;
  if (connections.Find(ownJoint) || other->connections.Find(otherJoint)) return false;
  const int before = connections.size();
  if (!AddConnection(other, ownJoint, otherJoint)) return false;
  const bool added = connections.size() > before;
  if (other->AddConnection(this, otherJoint, ownJoint)) return true;
  // A one-sided joining would break the symmetry every caller relies on.
  if (added) connections.Remove(connections.size() - 1);
  return false;
}

bool MvProduct::RemoveConnection(int ownJoint) {
  int position = 0;
  if (!connections.Find(ownJoint, &position)) return false;
  connections.Remove(position);
  return true;
}

void MvProduct::ClearConnections() { connections.PurgeAll(); }

bool MvProduct::Disconnect(int ownJoint, MvProductTable* table) {
  const MvProductConnection* own = connections.GetAtJointIndex(ownJoint);
  if (!own) return false;
  const MvProductId otherId = own->otherProductId;
  const int otherJoint = own->otherJointIndex;
  if (MvProduct* other = table ? table->GetProduct(otherId) : nullptr) other->RemoveConnection(otherJoint);
  RemoveConnection(ownJoint);
  return true;
}

bool MvProduct::Disconnect(int ownJoint) { return RemoveConnection(ownJoint); }

void MvProduct::DisconnectAll(MvProductTable* table) {
  while (const MvProductConnection* first = connections.GetAt(0)) {
    if (!Disconnect(first->jointIndex, table)) return;
  }
}

void MvProduct::DisconnectAll() { DisconnectAll(nullptr); }

bool MvProduct::MoveConnection(int ownJoint, MvProduct* target, int targetJoint, MvProductTable* table) {
  const MvProductConnection* own = connections.GetAtJointIndex(ownJoint);
  if (!own || !target) return false;
  MvProduct* other = table ? table->GetProduct(own->otherProductId) : nullptr;
  if (!other) {
    RemoveConnection(ownJoint);
    return false;
  }
  const int otherJoint = own->otherJointIndex;
  other->RemoveConnection(otherJoint);
  RemoveConnection(ownJoint);
  return target->ConnectWith(other, targetJoint, otherJoint);
}

bool MvProduct::FlipConnectionJointIndices(int a, int b, MvProductTable* table) {
  MvProductConnection* ownA = nullptr;
  MvProductConnection* farA = nullptr;
  MvProductConnection* ownB = nullptr;
  MvProductConnection* farB = nullptr;
  const bool pairA = GetConnectionPair(a, table, ownA, farA);
  const bool pairB = GetConnectionPair(b, table, ownB, farB);
  if (pairA && pairB) {
    ownA->jointIndex = b;
    farA->otherJointIndex = b;
    ownB->jointIndex = a;
    farB->otherJointIndex = a;
    return true;
  }
  if (pairA)
    MoveConnection(a, this, b, table);
  else if (pairB)
    MoveConnection(b, this, a, table);
  return false;
}

bool MvProduct::GetConnectionPair(int ownJoint, MvProductTable* table, MvProductConnection*& own,
                                  MvProductConnection*& others) const {
  own = connections.GetAtJointIndex(ownJoint);
  others = nullptr;
  if (!own) return false;
  const MvProduct* other = table ? table->GetProduct(own->otherProductId) : nullptr;
  if (other) others = other->connections.GetAtJointIndex(own->otherJointIndex);
  return others != nullptr;
}

MvProduct* MvProduct::GetConnProduct(int ownJoint, MvProductTable* table, MvProductConnection*& own) const {
  MvProductConnection* record = connections.GetAtJointIndex(ownJoint);
  if (!record) return nullptr;
  own = record;
  return table ? table->GetProduct(record->otherProductId) : nullptr;
}

MvProduct* MvProduct::GetConnProduct(int ownJoint, MvProductConnection*& own) const {
  MvProductConnection* record = connections.GetAtJointIndex(ownJoint);
  if (!record) return nullptr;
  own = record;
  AcDbObjectId id;
  const MvProductDrawing* drawing = MvProductDrawing::installed;
  if (drawing == nullptr ||
      !drawing->ObjectIdOfHandle(acdbHostApplicationServices()->workingDatabase(), record->otherHandle.text, id)) {
    return nullptr;
  }
  return drawing->CopyEntityProduct(id);
}

MvProduct* MvProduct::GetConnProduct(int ownJoint) const {
  MvProductConnection* own = nullptr;
  return GetConnProduct(ownJoint, own);
}

MvJoint* MvProduct::GetConnJoint(int ownJoint) const {
  MvProductConnection* own = nullptr;
  const std::unique_ptr<MvProduct> other(GetConnProduct(ownJoint, own));
  return other ? other->GetGlobalJoint(own->otherJointIndex) : nullptr;
}

bool MvProduct::NamesItself(const MvProductConnection& record) const {
  // Products not drawn yet (an import, a copy) all have empty handle texts; those must
  // keep their connections, so only a real handle can name the product itself.
  return !handle.text.empty() && record.otherHandle.text == handle.text;
}

void MvProduct::PurgeInvalidConnections() {
  std::set<int> kept;
  int position = 0;
  while (position < connections.size()) {
    const MvProductConnection* record = connections.GetAt(position);
    const bool invalid = !record || !joints[static_cast<unsigned int>(record->jointIndex)] ||
                         kept.count(record->jointIndex) != 0 || NamesItself(*record);
    if (invalid) {
      connections.Remove(position);
      continue;
    }
    kept.insert(record->jointIndex);
    ++position;
  }
}

void MvProduct::PurgeUnconnectedSoftJoints() {
  // Deleting a joint changes neither the other joints nor the records, so one walk
  // finds every joint to delete.
  std::vector<int> unused;
  for (const auto& [index, joint] : joints.GetEntries())
    if (joint && !joint->IsHard() && !connections.Find(index)) unused.push_back(index);
  for (const int index : unused) joints.Delete(index);
}

int MvProduct::AddSoftJoint(MvJoint*) { return -1; }
