/*
 * Settles which joints of the import's records meet, working from the names the records give each
 * other and from the distances between joints. RebuildConnections moves the names to the nearest
 * joints, and PairConnections then turns them into joint pairs in resolvedConnections, so it has
 * to run second. FindNeighbourProduct follows such a pair through the neighbour's jointMap to a
 * product joint, which needs the products made. ResolveExistingReferences separately leaves at
 * most one record for a drawing entity that could be read.
 */
#include "api/table_import/ImportConnectionPairing.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "api/table_import/ImportRecordJoints.h"
#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcDbHostApplicationServices.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "product/MvProduct.h"

namespace {

// Where the product meets its neighbours: its first hard joint, else its origin.
AcGePoint3d ReferencePoint(const MvProduct& product) {
  for (const auto& [index, joint] : product.joints.GetEntries()) {
    if (joint != nullptr && joint->IsHard()) return product.GetGlobalJointPosition(index);
  }
  return product.situation.origin;
}

// Null stands both for an index without an entry and for an entry without a joint, so callers need
// one test.
const MvJoint* JointAt(const MvImportRecord& record, std::int32_t index) {
  const auto& entries = record.joints.GetEntries();
  const auto found = entries.find(index);
  return found == entries.end() ? nullptr : found->second;
}

bool NamesRecord(const MvImportRecord& other, const std::string& name) {
  return std::any_of(other.connections.begin(), other.connections.end(),
                     [&](const auto& entry) { return entry.second == name; });
}

// The joint of the record nearest any joint of the other record; -1 when either has
// none. A later pair wins only when strictly nearer.
std::int32_t NearestJoint(const MvImportRecord& record, const MvImportRecord& other) {
  // With own joints at 0 and 1000 on a line and the other's at 1010 and 2000, the distances are
  // 1010, 2000, 10 and 1000, so the joint at 1000 wins.
  std::int32_t best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& [index, joint] : record.joints.GetEntries()) {
    if (joint == nullptr) continue;
    for (const auto& [otherIndex, otherJoint] : other.joints.GetEntries()) {
      if (otherJoint == nullptr) continue;
      const double distance = joint->situation.origin.distanceTo(otherJoint->situation.origin);
      if (distance < bestDistance) {
        best = index;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace

bool MvImportRecord::OtherHardJoint(std::int32_t joint, std::int32_t& other) const {
  const std::vector<ImportJoint> hard = HardJoints(*this);
  if (hard.size() != 2) return false;
  // A joint that is neither of the two, such as a side joint, gets the first hard joint. When the
  // record does not have exactly two, other is left as it was.
  other = joint == hard[0].index ? hard[1].index : hard[0].index;
  return true;
}

void ResolveExistingReferences(MvTableImport& import) {
  // The set makes a handle shared by several records cost one copy of its entity.
  std::set<std::string> handles;
  for (const MvImportRecord* record : import.records) {
    if (!record->existingHandle.empty()) handles.insert(record->existingHandle);
  }
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  for (const std::string& handle : handles) {
    AcDbObjectId entity;
    // Records whose handle finds no entity, or no product below, keep the handle.
    if (!MvAcProductInterface::ObjectIdOfHandle(database, handle, entity)) continue;
    const std::unique_ptr<MvProduct> product(CopyEntityProduct(entity));
    if (product == nullptr) continue;
    const AcGePoint3d reference = ReferencePoint(*product);
    MvImportRecord* keeper = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (MvImportRecord* record : import.records) {
      if (record->existingHandle != handle) continue;
      const MvJoint* meeting = JointAt(*record, record->existingJoint);
      if (meeting == nullptr) continue;
      const double distance = meeting->situation.origin.distanceTo(reference);
      // At equal distances the earlier record keeps the entity.
      if (distance < nearest) {
        keeper = record;
        nearest = distance;
      }
    }
    for (MvImportRecord* record : import.records) {
      // When no record had the joint it names, keeper is null and the handle is cleared from them
      // all.
      if (record != keeper && record->existingHandle == handle) record->existingHandle.clear();
    }
  }
}

void RebuildConnections(MvTableImport& import) {
  std::vector<const std::string*> names;
  for (MvImportRecord* record : import.records) {
    // Taps keep their names at the joints given, since JoinTapRecords looks up the main's name at
    // the first hard joint.
    if (record->kind == MvImportRecord::eTap) continue;
    names.clear();
    for (const auto& entry : record->connections) names.push_back(&entry.second);
    // Sorting makes the outcome independent of the joints the names stood at. The pointers lead
    // into the record's connections, which therefore must not change until the new map is
    // complete.
    std::sort(names.begin(), names.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const std::string* a, const std::string* b) { return *a == *b; }),
                names.end());
    std::map<std::int32_t, std::string> rebuilt;
    for (const std::string* name : names) {
      const MvImportRecord* other = import.FindRecord(*name);
      // Only names given from both sides survive. Records rebuilt earlier are seen with their new
      // connections, so a name dropped there is dropped here too.
      if (other == nullptr || !NamesRecord(*other, record->name)) continue;
      const std::int32_t joint = NearestJoint(*record, *other);
      // A joint takes one name: if "D1" and "D2" are both nearest to joint 1, "D1" comes first in
      // the order and "D2" is dropped.
      if (joint >= 0) rebuilt.emplace(joint, *name);
    }
    record->connections = std::move(rebuilt);
  }
}

void PairConnections(MvTableImport& import) {
  for (MvImportRecord* record : import.records) {
    for (const auto& [ownJoint, name] : record->connections) {
      const MvImportRecord* other = import.FindRecord(name);
      if (other == nullptr) continue;
      const auto back = std::find_if(other->connections.begin(), other->connections.end(),
                                     [&](const auto& entry) { return entry.second == record->name; });
      if (back == other->connections.end()) continue;
      const std::int32_t otherJoint = back->first;
      const MvJoint* meeting = JointAt(*other, otherJoint);
      const MvJoint* own = JointAt(*record, ownJoint);
      if (meeting == nullptr || own == nullptr) continue;
      std::int32_t joint = ownJoint;
      std::int32_t farEnd = 0;
      // A name may stand at the wrong end of a record with two hard joints. If the named end lies
      // 1000 from the meeting joint and the far end 10, the pair is entered at the far end.
      if (record->OtherHardJoint(ownJoint, farEnd)) {
        const MvJoint* far = JointAt(*record, farEnd);
        if (far != nullptr && far->situation.origin.distanceTo(meeting->situation.origin) <
                                  own->situation.origin.distanceTo(meeting->situation.origin)) {
          joint = farEnd;
        }
      }
      // An entry already at this joint stays, and the later pair is dropped.
      record->resolvedConnections.emplace(joint, std::make_pair(name, otherJoint));
    }
  }
}

MvProduct* FindNeighbourProduct(MvTableImport& import, MvImportRecord& record, std::int32_t recordJoint,
                                std::int32_t& productJoint) {
  const auto resolved = record.resolvedConnections.find(recordJoint);
  if (resolved == record.resolvedConnections.end()) return nullptr;
  const MvImportRecord* other = import.FindRecord(resolved->second.first);
  if (other == nullptr) return nullptr;
  MvProduct* product = import.table.GetProduct(other->productId);
  if (product == nullptr || product->deleted) return nullptr;
  const auto mapped = other->jointMap.find(resolved->second.second);
  if (mapped == other->jointMap.end()) return nullptr;
  productJoint = mapped->second;
  // A side joint passes the jointMap lookup but is no joint of the product, so the answer is null
  // although productJoint has been written; it counts only with a product.
  return product->joints.Exists(productJoint) ? product : nullptr;
}

bool FindRecordJoint(const std::map<std::int32_t, std::int32_t>& jointMap, std::int32_t productJoint,
                     std::int32_t& recordJoint) {
  // Several record joints may map to one value, and the lowest is given: in {0: 0, 2: -1, 3: -1},
  // asking for -1 answers 2. Without a match recordJoint is left as it was.
  for (const auto& [key, value] : jointMap) {
    if (value == productJoint) {
      recordJoint = key;
      return true;
    }
  }
  return false;
}
