/*
 * Stores a group as a list of member ids with a description and two flags, and files it to DWG and
 * DXF. append and remove also keep the other side in step: they open the member and add or take
 * off the group's id as a persistent reactor. The two readers fill the list directly and touch no
 * reactors. The group does not hold its own name, which is looked up in the owning dictionary on
 * demand.
 */
#include "arx/AcDbGroup.h"

#include <algorithm>

#include "arx/AcDbDictionary.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewGroup() { return new AcDbGroup; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbGroup, AcDbObject, L"GROUP", NewGroup)

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : description_(description != nullptr ? description : L""), selectable_(selectable) {}

// Each check returns before anything changes, so a refused id leaves the list as it was. The
// duplicate check keeps every member at one place in the list, which lets remove erase just the
// first match.
Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
  if (id.isNull()) return Acad::eNullObjectId;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (has(id)) return Acad::eAlreadyInDb;
  assertWriteEnabled();
  entities_.push_back(id);
  // A group without an id cannot be named as a reactor, so it only records the member. A member
  // that does not open for write stays in the list too, and the result is still eOk.
  if (!objectId().isNull()) {
    AcDbObject* member = nullptr;
    if (acdbOpenObject(member, id, AcDb::kForWrite) == Acad::eOk) {
      member->addPersistentReactor(objectId());
      member->close();
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  auto it = std::find(entities_.begin(), entities_.end(), id);
  if (it == entities_.end()) return Acad::eKeyNotFound;
  assertWriteEnabled();
  entities_.erase(it);
  AcDbObject* member = nullptr;
  // The last argument lets an erased member be opened as well, so that its reactor is also taken
  // off.
  if (acdbOpenObject(member, id, AcDb::kForWrite, true) == Acad::eOk) {
    member->removePersistentReactor(objectId());
    member->close();
  }
  return Acad::eOk;
}

bool AcDbGroup::has(AcDbObjectId id) const { return std::find(entities_.begin(), entities_.end(), id) != entities_.end(); }
bool AcDbGroup::has(const AcDbObject* entity) const { return entity != nullptr && has(entity->objectId()); }

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  for (const AcDbObjectId& id : entities_) ids.append(id);
  return numEntities();
}

std::wstring AcDbGroup::name() const {
  std::wstring key;
  AcDbDictionary* dict = nullptr;
  // When the owner does not open as a dictionary, the result is an empty string.
  if (acdbOpenObject(dict, ownerId(), AcDb::kForRead) == Acad::eOk) {
    dict->nameAt(objectId(), key);
    dict->close();
  }
  return key;
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR* text) {
  assertWriteEnabled();
  description_ = text != nullptr ? text : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  assertWriteEnabled();
  selectable_ = selectable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::setAnonymous() {
  assertWriteEnabled();
  anonymous_ = true;
  return Acad::eOk;
}

// The fields are read into locals and assigned only after the last id has arrived, so a record
// that breaks off in the list leaves the group's own fields unchanged.
Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  std::wstring description;
  bool selectable = true, anonymous = false;
  Adesk::UInt32 count = 0;
  filer->readString(description);
  filer->readBool(&selectable);
  filer->readBool(&anonymous);
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> entities;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) != Acad::eOk) return filer->filerStatus();
    // A member the group lost (one a copy of the group did not take along) is no member.
    if (!id.isNull()) entities.push_back(id);
  }
  description_ = std::move(description);
  selectable_ = selectable;
  anonymous_ = anonymous;
  entities_ = std::move(entities);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(description_);
  filer->writeBool(selectable_);
  filer->writeBool(anonymous_);
  // The count goes before the ids because dwgInFields reads it to know how many follow.
  filer->writeUInt32(static_cast<Adesk::UInt32>(entities_.size()));
  for (const AcDbObjectId& id : entities_) filer->writeHardPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbGroup");
  filer->writeString(300, description_);
  filer->writeInt16(70, anonymous_ ? 1 : 0);
  filer->writeInt16(71, selectable_ ? 1 : 0);
  for (const AcDbObjectId& id : entities_) filer->writeObjectId(AcDb::kDxfHardPointerId, id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbGroup")) return filer->filerStatus();
  // The list is emptied because the groups below append to it. The description and the flags keep
  // their present values when their group codes are absent.
  entities_.clear();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (rb.restype == 300) description_ = acdb_detail::Text(rb);
    if (rb.restype == 70) anonymous_ = rb.resval.rint != 0;
    if (rb.restype == 71) selectable_ = rb.resval.rint != 0;
    if (rb.restype == AcDb::kDxfHardPointerId) {
      AcDbObjectId id;
      // The member comes as an entity name and is turned into an id. One that gives no id stays
      // null and is skipped.
      acdbGetObjectId(id, rb.resval.rlname);
      if (!id.isNull()) entities_.push_back(id);
    }
    return true;
  });
}
