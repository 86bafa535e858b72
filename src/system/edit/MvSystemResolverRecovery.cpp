// The recovery of a table's connections after an import or a rotation: stale and
// one-sided records cleaned up, free joints that lie together and face each other
// connected, and free circular ends connected to the sides of products that take them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "joint/MvJoint.h"
#include "joint/VCircEnd.h"
#include "joint/VCircGrasp.h"
#include "joint/VRectOpening.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircInsulationStop.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

constexpr double kFacingLimit = std::numbers::pi / 8;
// Below this many free joints every joint is tried against every later one, in
// collection order.
constexpr std::size_t kOneCellRecords = 100;

// One free joint found by a scan; product is cleared once the joint is connected.
struct FreeJointRecord {
  MvProduct* product;
  AcGePoint3d position;
  int index;
};

// The free joints of the table's products without the deleted mark, in id order and
// joint index order.
std::vector<FreeJointRecord> CollectFreeJoints(MvProductTable* table) {
  std::vector<FreeJointRecord> records;
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr || product->deleted) continue;
    for (const auto& [index, joint] : product->joints.GetEntries()) {
      if (joint == nullptr || product->connections.GetAtJointIndex(index) != nullptr) continue;
      records.push_back({product, product->GetGlobalJointPosition(index), index});
    }
  }
  return records;
}

// The joints of a and b meet: near enough, facing within the limit, of fitting sizes,
// kinds and series.
bool Pairs(const FreeJointRecord& a, const FreeJointRecord& b, double maxDistance) {
  if (MvGe::IsFartherThan(a.position.distanceTo(b.position), maxDistance)) return false;
  const MvSituation situationA = a.product->GetGlobalJointSituation(a.index);
  const MvSituation situationB = b.product->GetGlobalJointSituation(b.index);
  if (situationA.xAxis.angleTo(-situationB.xAxis) > kFacingLimit) return false;
  MvJoint* jointA = std::as_const(a.product->joints)[static_cast<unsigned int>(a.index)];
  MvJoint* jointB = std::as_const(b.product->joints)[static_cast<unsigned int>(b.index)];
  // The kinds alone decide IsValid: the joints themselves stand for their world copies.
  return MvSystemResolver::DimensionOK(jointA, jointB, situationA, situationB) &&
         MvProductConnection::IsValid(jointA, jointB, a.product, b.product) &&
         MvSystemResolver::SetsIsValid(a.product, b.product);
}

// Connects the record's joint to the first later candidate (candidates ascending) that
// pairs with it; true when one did.
bool ConnectFirst(std::vector<FreeJointRecord>& records, std::size_t a, const std::vector<std::size_t>& candidates,
                  double maxDistance) {
  FreeJointRecord& own = records[a];
  for (const std::size_t b : candidates) {
    FreeJointRecord& other = records[b];
    if (other.product == nullptr || other.product == own.product || !Pairs(own, other, maxDistance)) continue;
    if (!own.product->ConnectWith(other.product, own.index, other.index)) continue;
    own.product = nullptr;
    other.product = nullptr;
    return true;
  }
  return false;
}

// The sparse plan grid of the free joints: cells at least the largest distance wide, so
// that a joint's partners lie in its own cell or the eight around it. An open-addressing
// table of the occupied cells, each chaining its records in ascending order: memory in
// proportion to the records, whatever the plan extent.
class CellGrid {
 public:
  using Key = std::pair<std::int64_t, std::int64_t>;

  CellGrid(const std::vector<FreeJointRecord>& records, double width) : width(width), next(records.size(), -1) {
    std::size_t capacity = 16;
    while (capacity < 2 * records.size()) capacity *= 2;
    slots.assign(capacity, Slot{});
    for (std::size_t i = 0; i < records.size(); ++i) {
      Slot& slot = slots[SlotOf(KeyOf(records[i].position))];
      if (slot.head < 0) {
        slot.key = KeyOf(records[i].position);
        slot.head = static_cast<std::int32_t>(i);
      } else {
        next[static_cast<std::size_t>(slot.tail)] = static_cast<std::int32_t>(i);
      }
      slot.tail = static_cast<std::int32_t>(i);
    }
  }

  Key KeyOf(const AcGePoint3d& point) const { return {CellOf(point.x), CellOf(point.y)}; }

  // Appends the records of the cell that come after first, ascending.
  void AppendAfter(const Key& key, std::size_t first, std::vector<std::size_t>& out) const {
    const Slot& slot = slots[SlotOf(key)];
    for (std::int32_t i = slot.head; i >= 0; i = next[static_cast<std::size_t>(i)]) {
      if (static_cast<std::size_t>(i) > first) out.push_back(static_cast<std::size_t>(i));
    }
  }

 private:
  struct Slot {
    Key key{0, 0};
    std::int32_t head = -1;
    std::int32_t tail = -1;
  };

  std::int64_t CellOf(double coordinate) const {
    // Far-off coordinates are held to the grid's range rather than overflowing.
    constexpr double kLimit = 1e15;
    return static_cast<std::int64_t>(std::floor(std::clamp(coordinate / width, -kLimit, kLimit)));
  }
  // The position of the key's slot, or of the empty one where it would go.
  std::size_t SlotOf(const Key& key) const {
    std::uint64_t hash = static_cast<std::uint64_t>(key.first) * 0x9E3779B97F4A7C15ULL ^
                         static_cast<std::uint64_t>(key.second) * 0xC2B2AE3D27D4EB4FULL;
    hash ^= hash >> 29;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
      if (slots[at].head < 0 || slots[at].key == key) return at;
    }
  }

  double width;
  std::vector<Slot> slots;
  std::vector<std::int32_t> next;
};

// The seven duct series that fit each other and the two double-wall variants of four
// duct lines; a series fits the others of its group.
const std::array<std::vector<std::string>, 3>& SeriesGroups() {
  static const std::array<std::vector<std::string>, 3> groups{{
      {MvSeriesCircDoubleWall1, MvSeriesFlatOvalDoubleWall1, MvSeriesSafeDoubleWall1, MvSeriesSpiroDoubleWall1},
      {MvSeriesCircDoubleWall2, MvSeriesFlatOvalDoubleWall2, MvSeriesSafeDoubleWall2, MvSeriesSpiroDoubleWall2},
      {MvSeriesSafe, MvSeriesSpiro, MvSeriesInsulated25, MvSeriesInsulated50, MvSeriesInsulated100, MvSeriesVexa,
       MvSeriesSilent},
  }};
  return groups;
}

}  // namespace

bool MvSystemResolver::ConnectAdjacentConnections(MvProductTable* table, double maxDistance, bool) {
  if (table == nullptr) return true;
  std::vector<FreeJointRecord> records = CollectFreeJoints(table);
  if (records.size() < 2) return true;
  std::vector<std::size_t> candidates;
  if (records.size() < kOneCellRecords) {
    for (std::size_t a = 0; a < records.size(); ++a) {
      if (records[a].product == nullptr) continue;
      candidates.clear();
      for (std::size_t b = a + 1; b < records.size(); ++b) candidates.push_back(b);
      ConnectFirst(records, a, candidates, maxDistance);
    }
    return true;
  }
  const CellGrid grid(records, std::max(maxDistance, 1.0));
  for (std::size_t a = 0; a < records.size(); ++a) {
    if (records[a].product == nullptr) continue;
    candidates.clear();
    const CellGrid::Key cell = grid.KeyOf(records[a].position);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) grid.AppendAfter({cell.first + dx, cell.second + dy}, a, candidates);
    }
    std::sort(candidates.begin(), candidates.end());
    ConnectFirst(records, a, candidates, maxDistance);
  }
  return true;
}

bool MvSystemResolver::SideconnectAdjacentConnections(MvProductTable* table) {
  if (table == nullptr) return true;
  VRectOpening probe;
  std::vector<FreeJointRecord> ends;
  const std::vector<MvProductId> ids = table->IdsInOrder();
  for (const MvProductId& id : ids) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr || product->deleted) continue;
    for (const auto& [index, joint] : product->joints.GetEntries()) {
      if (joint == nullptr || product->connections.GetAtJointIndex(index) != nullptr) continue;
      if (VCircEnd::Cast(joint) != nullptr || VCircGrasp::Cast(joint) != nullptr ||
          MvProductConnection::IsValid(joint, &probe, nullptr, nullptr))
        ends.push_back({product, product->GetGlobalJointPosition(index), index});
    }
  }
  for (const FreeJointRecord& end : ends) {
    for (const MvProductId& id : ids) {
      MvProduct* side = table->GetProduct(id);
      // A product marked deleted is erased on the write-back: a connection to it would
      // dangle.
      if (side == nullptr || side == end.product || side->deleted) continue;
      if (!end.product->setName.empty() && !SetsIsValid(side, end.product)) continue;
      if (side->ConnectToSide(end.product, end.index)) break;
    }
  }
  return true;
}

bool MvSystemResolver::SetsIsValid(MvProduct* a, MvProduct* b) {
  if (a == nullptr || b == nullptr) return false;
  if (VCircInsulationStop::Cast(a) != nullptr || VCircInsulationStop::Cast(b) != nullptr) return true;
  const std::string& first = a->setName;
  const std::string& second = b->setName;
  if (first.empty() || second.empty() || first == MvSeriesRect || second == MvSeriesRect || first == second)
    return true;
  for (const std::vector<std::string>& group : SeriesGroups()) {
    if (std::find(group.begin(), group.end(), first) == group.end()) continue;
    return std::find(group.begin(), group.end(), second) != group.end();
  }
  return false;
}

bool MvSystemResolver::PurgeRemoteConnections(const std::set<MvProductId>& ids, MvProductTable* table,
                                              double maxDistance, bool) {
  if (table == nullptr) return true;
  bool none = true;
  for (const MvProductId& id : ids) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    std::vector<int> remote;
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) continue;
      const MvProduct* other = table->GetProduct(connection->otherProductId);
      if (other == nullptr || !other->joints.Exists(connection->otherJointIndex) ||
          !product->joints.Exists(connection->jointIndex))
        continue;
      const AcGePoint3d own = product->GetGlobalJointPosition(connection->jointIndex);
      if (MvGe::IsFartherThan(own.distanceTo(other->GetGlobalJointPosition(connection->otherJointIndex)), maxDistance))
        remote.push_back(connection->jointIndex);
    }
    for (const int joint : remote) product->Disconnect(joint, table);
    none = none && remote.empty();
  }
  return none;
}

bool MvSystemResolver::RecoverConnections(MvProductTable* table, double distance, bool adjacentFlag,
                                          bool remoteFlag) {
  if (table == nullptr) return true;
  std::set<MvProductId> ids;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) ids.insert(it.GetCurrent().id);
  PurgeRemoteConnections(ids, table, distance, remoteFlag);
  PurgeTableInvalidConnections(table);
  MakeConnectionsMutual(table);
  PurgeTableUnconnectedSoftJoints(table);
  ConnectAdjacentConnections(table, distance, adjacentFlag);
  return SideconnectAdjacentConnections(table);
}

void MakeConnectionsMutual(MvProductTable* table) {
  if (table == nullptr) return;
  // Of two products that claim one joint of a third, the lower id gets it.
  for (const MvProductId& id : table->IdsInOrder()) {
    MvProduct* product = table->GetProduct(id);
    if (product == nullptr) continue;
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) continue;
      MvProduct* other = table->GetProduct(connection->otherProductId);
      if (other != nullptr && other->connections.GetAtJointIndex(connection->otherJointIndex) == nullptr)
        other->AddConnection(product, connection->otherJointIndex, connection->jointIndex);
    }
  }
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    MvProduct* product = it.GetCurrentProduct();
    if (product == nullptr) continue;
    for (int position = 0; position < product->connections.size();) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) {
        ++position;
        continue;
      }
      const MvProduct* other = table->GetProduct(connection->otherProductId);
      if (other == nullptr || other->connections.GetAtJointIndex(connection->otherJointIndex) == nullptr) {
        // The record moving into the freed position is looked at next.
        product->connections.Remove(position);
        continue;
      }
      ++position;
    }
  }
}

void PurgeTableInvalidConnections(MvProductTable* table) {
  if (table == nullptr) return;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) product->PurgeInvalidConnections();
  }
}

void PurgeTableUnconnectedSoftJoints(MvProductTable* table) {
  if (table == nullptr) return;
  for (MvProductTableIterator it(table); !it.Done(); it.Next()) {
    if (MvProduct* product = it.GetCurrentProduct()) product->PurgeUnconnectedSoftJoints();
  }
}
