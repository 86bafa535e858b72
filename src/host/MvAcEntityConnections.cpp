// The connection members of MvAcEntity: the product model's records of connected joints
// (MvProductConnection), worked on from the drawing's side. A record names the other
// product's entity by its handle text, which is resolved in this entity's drawing.
#include <memory>

#include "arx/AcDbDatabase.h"
#include "arx/AcEdGrDraw.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "host/MvAcTableWriteBack.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"

namespace {

// Finds the object id for the handle's text in the given database. False means no object answers
// to it: the clean-up takes that as a gone partner, the other walks just pass the record over.
bool ResolveHandle(AcDbDatabase* database, const MvHandle& handle, AcDbObjectId& id) {
  return MvAcProductInterface::ObjectIdOfHandle(database, handle.text, id);
}

}  // namespace

// Both entities need a product and neither joint may carry a record yet. A null other, or an
// entity without a product, answers false just like a joint already taken.
bool MvAcEntity::haveUnconnectedJoints(MvAcEntity* other, int ownJoint, int otherJoint) {
  MvProduct* own = GetProduct();
  MvProduct* others = other != nullptr ? other->GetProduct() : nullptr;
  return own != nullptr && others != nullptr && own->connections.GetAtJointIndex(ownJoint) == nullptr &&
         others->connections.GetAtJointIndex(otherJoint) == nullptr;
}

// Writes this side's record only, and the other product is merely read. A full connection needs
// the mirrored call on the other entity too, which ConnectWith makes.
bool MvAcEntity::AddConnection(MvAcEntity* other, int ownJoint, int otherJoint) {
  MvProduct* own = ProductToChange();
  MvProduct* others = other != nullptr ? other->GetProduct() : nullptr;
  return own != nullptr && others != nullptr && own->AddConnection(others, ownJoint, otherJoint);
}

// Tests both sides before either is written, then stores two mirrored records. Joining joint 1
// here to joint 0 there stores (1, 0) in this product and (0, 1) in the other.
bool MvAcEntity::ConnectWith(MvAcEntity* other, int ownJoint, int otherJoint) {
  return haveUnconnectedJoints(other, ownJoint, otherJoint) && AddConnection(other, ownJoint, otherJoint) &&
         other->AddConnection(this, otherJoint, ownJoint);
}

// The position counts records in the connection list; it is not a joint index. A position outside
// the list removes nothing and still answers true, so false means only that there was no product
// to change.
bool MvAcEntity::RemoveConnection(int position) {
  MvProduct* product = ProductToChange();
  if (product == nullptr) return false;
  if (position >= 0 && position < product->connections.size()) product->connections.Remove(position);
  return true;
}

void MvAcEntity::RemoveUnreferencedConnections(bool purgeSoftJoints) {
  MvProduct* product = ProductToChange();
  AcDbDatabase* db = database();
  if (product == nullptr || db == nullptr) return;
  // The index moves on only past a record that stays. With records A, B, C and B gone, position 1
  // is removed and then examined again, where C now stands; stepping on would skip C.
  int i = 0;
  while (i < product->connections.size()) {
    const MvProductConnection* record = product->connections.GetAt(i);
    bool gone = false;
    // Foreign records and those without a handle are kept without a look-up, so a failed look-up
    // below speaks only for records that should name an object in this drawing.
    if (record != nullptr && !record->IsForeign() && !record->otherHandle.IsNull()) {
      AcDbObjectId id;
      if (!ResolveHandle(db, record->otherHandle, id)) {
        gone = true;
      } else {
        // An object of another class stays: only a missing or erased entity is gone.
        MvAcEntity* other = nullptr;
        // Opened just for the status. A successful open must be closed at once, or the other
        // entity would stay open for read and block later writers.
        const Acad::ErrorStatus es = acdbOpenObject(other, id, AcDb::kForRead);
        if (es == Acad::eOk) other->close();
        gone = es == Acad::eWasErased;
      }
    }
    if (gone) {
      RemoveConnection(i);
    } else {
      ++i;
    }
  }
  // Comes after the walk, so the purge meets the connection list without the records just dropped.
  if (purgeSoftJoints) product->PurgeUnconnectedSoftJoints();
}

// Points the record at this position to the given entity by rewriting its handle text; the joint
// indices in it stay as they are. Nothing changes when the entity can't be opened, its handle is
// null or no record is there.
void MvAcEntity::UpdateConnection(const AcDbObjectId& other, int position) {
  MvAcEntity* entity = OpenMvAcEntity(other, AcDb::kForRead);
  if (entity == nullptr) return;
  const AcDbHandle handle = entity->objectId().handle();
  if (!handle.isNull()) {
    MvProduct* product = ProductToChange();
    MvProductConnection* record = product != nullptr ? product->connections.GetAt(position) : nullptr;
    if (record != nullptr) record->otherHandle.text = MvAcProductInterface::HandleToString(handle);
  }
  entity->close();
}

// Adds to the set without clearing it, so a caller can gather over several entities. Two joints
// connected to the same entity give one id.
void MvAcEntity::GetConnectionIds(std::set<AcDbObjectId>& ids) {
  MvProduct* product = GetProduct();
  AcDbDatabase* db = database();
  if (product == nullptr || db == nullptr) return;
  for (int i = 0; i < product->connections.size(); ++i) {
    const MvProductConnection* record = product->connections.GetAt(i);
    AcDbObjectId id;
    if (record != nullptr && ResolveHandle(db, record->otherHandle, id)) ids.insert(id);
  }
}

void MvAcEntity::HighlightConnections(bool on) {
  MvProduct* product = GetProduct();
  AcDbDatabase* db = database();
  if (product == nullptr || db == nullptr) return;
  // The walk reads this product's records while other products become current.
  const MvProductConnectionPList records = product->connections;
  for (int i = 0; i < records.size(); ++i) {
    const MvProductConnection* record = records.GetAt(i);
    if (record == nullptr || record->IsForeign() || record->otherHandle.IsNull()) continue;
    // The joint handed out belongs to the caller, hence the unique_ptr. It is taken before the
    // other entity's product is looked up and becomes the current one.
    const std::unique_ptr<MvJoint> own(product->GetGlobalJoint(record->jointIndex));
    AcDbObjectId id;
    MvAcEntity* other = ResolveHandle(db, record->otherHandle, id) ? OpenMvAcEntity(id, AcDb::kForWrite) : nullptr;
    if (other == nullptr) continue;
    MvProduct* others = other->GetProduct();
    const std::unique_ptr<MvJoint> theirs(others != nullptr ? others->GetGlobalJoint(record->otherJointIndex)
                                                            : nullptr);
    if (own != nullptr && theirs != nullptr) {
      // acedGrDraw takes its points in the current UCS, while the joint positions are in world
      // coordinates.
      const AcGePoint3d a = MvAcWcsToUcsPoint(own->situation.origin);
      const AcGePoint3d b = MvAcWcsToUcsPoint(theirs->situation.origin);
      const ads_point from = {a.x, a.y, a.z};
      const ads_point to = {b.x, b.y, b.z};
      if (on) {
        other->highlight();
      } else {
        other->unhighlight();
      }
      // Switching off repeats the line with colour 0 instead of 2. It meets the earlier line only
      // while both joints and the UCS are where they were when it was drawn.
      acedGrDraw(from, to, on ? 2 : 0, 0);
    }
    other->close();
  }
}
