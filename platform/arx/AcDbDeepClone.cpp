// Cloning objects within a drawing and between drawings. An object is cloned by filing
// it out and in again through the clone filer; the clone is added to its owner at once
// and its ids still name the source objects. When every object is cloned, the
// translation stage files each clone out and in once more with its ids translated
// through the id map, and translates the handles its extended data holds.
#include <algorithm>
#include <memory>
#include <string>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbCloneFiler.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "arx/AcDbDxfKeptGroups.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbIdMapping.h"
#include "arx/AcDbNamedTables.h"
#include "arx/AcDbRollBack.h"
#include "arx/AcDbSymbolTable.h"
#include "arx/AcDbXData.h"
#include "arx/AcEditor.h"
#include "arx/AcRxClass.h"

// The clone machinery; a friend of AcDbObject for the objects it makes.
class AcDbCloner {
 public:
  // The base of subDeepClone and subWblockClone.
  static Acad::ErrorStatus cloneObject(const AcDbObject& source, AcDbObject* owner, AcDbObject*& clone,
                                       AcDbIdMapping& map, bool isPrimary, bool wblock);
  // The translation stage over every pair marked cloned.
  static Acad::ErrorStatus translate(AcDbIdMapping& map);

 private:
  static Acad::ErrorStatus addToOwner(AcDbObject* copy, const AcDbObject& source, AcDbObject* owner,
                                      const AcDbIdMapping& map, AcDbDatabase* dest);
  static Acad::ErrorStatus cloneReferenced(AcDbObjectId id, AcDbIdMapping& map, bool wblock, int depth);
  static bool sharesRecord(const AcDbObject& source, AcDbObject* owner, AcDbIdMapping& map, bool isPrimary);
};

namespace {

// An owner chain deeper than this is taken for a loop in damaged data.
constexpr int kMaxOwnerDepth = 64;

// The object of an id open for write: opened here (opened = true), or already open for
// write by the caller of the clone operation.
AcDbObject* WritableObject(AcDbObjectId id, bool& opened) {
  opened = false;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForWrite, true) == Acad::eOk) {
    opened = true;
    return obj;
  }
  obj = id.isValid() ? id.stub()->object : nullptr;
  return obj != nullptr && obj->isWriteEnabled() ? obj : nullptr;
}

}  // namespace

// A named record the destination table already holds stands for the source's record
// (kDrcIgnore); anonymous records are always cloned under a new name.
bool AcDbCloner::sharesRecord(const AcDbObject& source, AcDbObject* owner, AcDbIdMapping& map, bool isPrimary) {
  const auto* record = AcDbSymbolTableRecord::cast(&source);
  const auto* table = AcDbSymbolTable::cast(owner);
  if (record == nullptr || table == nullptr || map.isClone(owner->objectId())) return false;
  const std::wstring& name = record->getName();
  if (!name.empty() && name[0] == L'*' && name != ACDB_MODEL_SPACE && name != ACDB_PAPER_SPACE) return false;
  AcDbObjectId existing;
  if (table->getAt(name.c_str(), existing) != Acad::eOk) return false;
  map.assign(AcDbIdPair(source.objectId(), existing, false, isPrimary, true));
  return true;
}

Acad::ErrorStatus AcDbCloner::addToOwner(AcDbObject* copy, const AcDbObject& source, AcDbObject* owner,
                                         const AcDbIdMapping& map, AcDbDatabase* dest) {
  // A cloned owner lists the source's members; the translation stage turns them into
  // the clones, so the clone is only added to the database here.
  if (!map.isClone(owner->objectId())) {
    if (auto* block = AcDbBlockTableRecord::cast(owner); block != nullptr && AcDbEntity::cast(copy) != nullptr) {
      return block->appendAcDbEntity(AcDbEntity::cast(copy));
    }
    if (auto* table = AcDbSymbolTable::cast(owner); table != nullptr && AcDbSymbolTableRecord::cast(copy) != nullptr) {
      auto* record = AcDbSymbolTableRecord::cast(copy);
      const std::wstring& name = record->getName();
      if (!name.empty() && name[0] == L'*') record->setName(L"*U");
      return table->add(record);
    }
    if (auto* dict = AcDbDictionary::cast(owner); dict != nullptr) {
      std::wstring key;
      AcDbDictionary* sourceDict = nullptr;
      if (acdbOpenObject(sourceDict, source.ownerId(), AcDb::kForRead, true) == Acad::eOk) {
        sourceDict->nameAt(source.objectId(), key);
        sourceDict->close();
      }
      // A key the destination holds already gets a new anonymous one, as a copied
      // group does.
      if (key.empty() || dict->has(key.c_str())) key = L"*";
      AcDbObjectId id;
      return dict->setAt(key.c_str(), copy, id);
    }
  }
  if (Acad::ErrorStatus es = dest->addAcDbObject(copy); es != Acad::eOk) return es;
  copy->setOwnerId(owner->objectId());
  return Acad::eOk;
}

namespace {

// Adds the applications of the extended data that the drawing's table of registered
// applications lacks.
void RegisterApplications(AcDbDatabase& db, const AcDbXDataGroups& xdata) {
  if (xdata.empty()) return;
  AcDbRegAppTable* table = nullptr;
  if (db.getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return;
  for (const AcDbXDataGroup& group : xdata) {
    if (group.code != AcDb::kDxfRegAppName || table->has(group.value.c_str())) continue;
    auto* record = new AcDbRegAppTableRecord;
    if (record->setName(group.value.c_str()) != Acad::eOk || table->add(record) != Acad::eOk) {
      delete record;
      continue;
    }
    record->close();
  }
  table->close();
}

// A handle in extended data (1005) names an object of the source drawing. One the
// operation took along (cloned, or mapped onto a record the destination holds) is then
// named by its translation. One it did not take along names nothing in another drawing,
// where the handle becomes null, and within the drawing still names what it named.
// The map is complete here, so a handle may name an object cloned after its holder.
void TranslateXDataHandles(const AcDbObject* clone, const AcDbIdMapping& map, AcDbDatabase* orig,
                           bool withinDrawing) {
  AcDbXDataGroups groups = acdb_detail::ExtendedDataOf(clone);
  bool changed = false;
  for (AcDbXDataGroup& group : groups) {
    if (group.code != AcDb::kDxfXdHandle) continue;
    AcDbObjectId named;
    const bool found = orig->getAcDbObjectId(named, false, AcDbHandle(group.value.c_str())) == Acad::eOk;
    AcDbIdPair target(named, AcDbObjectId::kNull, false);
    std::wstring text;
    if (found && map.compute(target) && !target.value().isNull()) {
      text = target.value().handle().text();
    } else if (!withinDrawing) {
      text = AcDbHandle().text();
    } else {
      continue;
    }
    if (text == group.value) continue;
    group.value = std::move(text);
    changed = true;
  }
  if (changed) acdb_detail::SetExtendedData(clone, groups);
}

}  // namespace

Acad::ErrorStatus AcDbCloner::cloneObject(const AcDbObject& source, AcDbObject* owner, AcDbObject*& clone,
                                          AcDbIdMapping& map, bool isPrimary, bool wblock) {
  clone = nullptr;
  if (owner == nullptr) return Acad::eNullObjectPointer;
  if (source.objectId().isNull()) return Acad::eNotInDatabase;
  AcDbDatabase* dest = owner->database();
  if (dest == nullptr) return Acad::eNoDatabase;
  AcDbIdPair known(source.objectId(), AcDbObjectId::kNull, false);
  if (map.compute(known) && !known.value().isNull()) return Acad::eOk;
  if (wblock && sharesRecord(source, owner, map, isPrimary)) return Acad::eOk;

  const AcRxClass* cls = source.isA();
  AcRxObject* made = cls != nullptr ? cls->create() : nullptr;
  auto* copy = AcDbObject::cast(made);
  if (copy == nullptr) {
    delete made;
    return Acad::eNotApplicable;
  }
  AcDbCloneFiler out(source.database());
  if (Acad::ErrorStatus es = source.dwgOutFields(&out); es != Acad::eOk) {
    delete copy;
    return es;
  }
  AcDbCloneFiler in(source.database(), out.bytes(), out.refs());
  if (Acad::ErrorStatus es = copy->dwgInFields(&in); es != Acad::eOk) {
    delete copy;
    return es;
  }
  // The extended data goes along (kept groups, or a record's own), its applications
  // registered in another drawing. The other groups kept from a DXF record go along
  // too; in another drawing without the handles they hold, which would name other
  // objects there.
  if (dest != source.database()) RegisterApplications(*dest, acdb_detail::ExtendedDataOf(&source));
  if (const AcDbDxfKeptGroups* kept = acdbDxfKeptGroups(&source); kept != nullptr) {
    acdbSetDxfKeptGroups(copy, dest == source.database() ? std::make_unique<AcDbDxfKeptGroups>(*kept)
                                                         : kept->withoutReferences());
  }
  if (Acad::ErrorStatus es = addToOwner(copy, source, owner, map, dest); es != Acad::eOk) {
    delete copy;
    return es;
  }
  map.assign(AcDbIdPair(source.objectId(), copy->objectId(), true, isPrimary, true));

  // Owned objects go with their owner; a write-block or an insert also takes the
  // objects named by hard pointers, which are cloned into the translation of their
  // own owner.
  for (const AcDbCloneFiler::Ref& ref : out.refs()) {
    if (ref.id.isNull() || ref.id.database() != source.database()) continue;
    const bool owned = ref.kind == AcDbCloneFiler::kHardOwnership || ref.kind == AcDbCloneFiler::kSoftOwnership;
    if (owned) {
      AcDbObject* member = nullptr;
      if (acdbOpenObject(member, ref.id, AcDb::kForRead, false) != Acad::eOk) continue;
      AcDbObject* memberClone = nullptr;
      const Acad::ErrorStatus es = wblock ? member->wblockClone(copy, memberClone, map, false)
                                          : member->deepClone(copy, memberClone, map, false);
      if (memberClone != nullptr) memberClone->close();
      member->close();
      if (es != Acad::eOk) return es;
    } else if (wblock && ref.kind == AcDbCloneFiler::kHardPointer) {
      if (Acad::ErrorStatus es = cloneReferenced(ref.id, map, true, 0); es != Acad::eOk) return es;
    }
  }
  clone = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCloner::cloneReferenced(AcDbObjectId id, AcDbIdMapping& map, bool wblock, int depth) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  if (map.compute(pair) && !pair.value().isNull()) return Acad::eOk;
  if (depth > kMaxOwnerDepth || !id.isValid() || id.isErased()) return Acad::eOk;
  const AcDbObject* target = id.stub()->object;
  const AcDbObjectId sourceOwner = target->ownerId();
  if (sourceOwner.isNull()) return Acad::eOk;  // a root the destination maps or lacks
  if (Acad::ErrorStatus es = cloneReferenced(sourceOwner, map, wblock, depth + 1); es != Acad::eOk) return es;
  // The owner's clone may have taken the object along.
  pair = AcDbIdPair(id, AcDbObjectId::kNull, false);
  if (map.compute(pair) && !pair.value().isNull()) return Acad::eOk;
  AcDbIdPair ownerPair(sourceOwner, AcDbObjectId::kNull, false);
  if (!map.compute(ownerPair) || ownerPair.value().isNull()) return Acad::eOk;
  bool ownerOpened = false;
  AcDbObject* owner = WritableObject(ownerPair.value(), ownerOpened);
  if (owner == nullptr) return Acad::eWasOpenForRead;
  AcDbObject* source = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(source, id, AcDb::kForRead);
  if (es == Acad::eOk) {
    AcDbObject* clone = nullptr;
    es = source->wblockClone(owner, clone, map, false);
    if (clone != nullptr) clone->close();
    source->close();
  }
  if (ownerOpened) owner->close();
  return es;
}

Acad::ErrorStatus AcDbCloner::translate(AcDbIdMapping& map) {
  AcDbDatabase* orig = nullptr;
  AcDbDatabase* dest = nullptr;
  map.origDb(orig);
  map.destDb(dest);
  const bool withinDrawing = orig == dest;
  // By index: translating may not add pairs, but reactors may have added some before.
  for (size_t i = 0; i < map.size(); ++i) {
    const AcDbIdPair pair = map.at(i);
    if (!pair.isCloned() || !pair.value().isValid()) continue;
    bool opened = false;
    AcDbObject* clone = WritableObject(pair.value(), opened);
    if (clone == nullptr) return Acad::eWasOpenForRead;
    AcDbCloneFiler out(clone->database());
    Acad::ErrorStatus es = clone->dwgOutFields(&out);
    // A copied group keeps only the members that were copied with it.
    const bool dropUnmapped = !withinDrawing || AcDbGroup::cast(clone) != nullptr;
    for (AcDbCloneFiler::Ref& ref : out.refs()) {
      if (ref.id.isNull()) continue;
      AcDbIdPair target(ref.id, AcDbObjectId::kNull, false);
      if (map.compute(target) && !target.value().isNull()) {
        ref.id = target.value();
      } else if (dropUnmapped || ref.id.database() != clone->database()) {
        ref.id.setNull();
      }
    }
    if (es == Acad::eOk) {
      AcDbCloneFiler in(clone->database(), out.bytes(), out.refs());
      es = clone->dwgInFields(&in);
    }
    if (es == Acad::eOk) TranslateXDataHandles(clone, map, orig, withinDrawing);
    if (es == Acad::eOk && !pair.isOwnerXlated()) {
      AcDbIdPair owner(clone->ownerId(), AcDbObjectId::kNull, false);
      if (map.compute(owner)) clone->setOwnerId(owner.value());
    }
    if (opened) clone->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const {
  return AcDbCloner::cloneObject(*this, owner, clone, idMap, isPrimary, false);
}

Acad::ErrorStatus AcDbObject::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             bool isPrimary) const {
  return AcDbCloner::cloneObject(*this, AcDbObject::cast(owner), clone, idMap, isPrimary, true);
}

namespace {

void NotifyEditor(auto&& tell) {
  if (AcEditor* editor = acedEditor; editor != nullptr) editor->notify(tell);
}

// Clones the objects as primaries into owner, then translates; the editor reactors
// are told around both stages.
Acad::ErrorStatus CloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& map, bool wblock,
                               auto&& beforeTranslation) {
  AcDbDatabase* dest = nullptr;
  map.destDb(dest);
  NotifyEditor([&](AcEditorReactor& r) { r.beginDeepClone(dest, map); });
  Acad::ErrorStatus es = Acad::eOk;
  bool opened = false;
  AcDbObject* owner = WritableObject(ownerId, opened);
  if (owner == nullptr) es = Acad::eNotOpenForWrite;
  for (int i = 0; es == Acad::eOk && i < ids.length(); ++i) {
    AcDbObject* source = nullptr;
    if ((es = acdbOpenObject(source, ids[i], AcDb::kForRead)) != Acad::eOk) break;
    AcDbObject* clone = nullptr;
    es = wblock ? source->wblockClone(owner, clone, map, true) : source->deepClone(owner, clone, map, true);
    if (clone != nullptr) clone->close();
    source->close();
  }
  if (opened) owner->close();
  if (es == Acad::eOk) es = beforeTranslation();
  if (es == Acad::eOk) NotifyEditor([&](AcEditorReactor& r) { r.beginDeepCloneXlation(map, &es); });
  if (es == Acad::eOk) es = AcDbCloner::translate(map);
  if (es == Acad::eOk) {
    NotifyEditor([&](AcEditorReactor& r) { r.endDeepClone(map); });
  } else {
    NotifyEditor([&](AcEditorReactor& r) { r.abortDeepClone(map); });
  }
  return es;
}

// Within one drawing, a group holding a cloned entity is cloned as a new anonymous
// group; the translation keeps only its cloned members.
Acad::ErrorStatus CloneGroupsOfClones(AcDbDatabase* db, AcDbIdMapping& map) {
  AcDbDictionary* groups = nullptr;
  if (db->getGroupDictionary(groups, AcDb::kForWrite) != Acad::eOk) return Acad::eOk;
  std::vector<AcDbObjectId> groupIds;
  for (AcDbDictionaryIterator* it = groups->newIterator(); it != nullptr; it = nullptr) {
    for (; !it->done(); it->next()) groupIds.push_back(it->objectId());
    delete it;
  }
  Acad::ErrorStatus es = Acad::eOk;
  for (const AcDbObjectId& id : groupIds) {
    AcDbGroup* group = nullptr;
    if (acdbOpenObject(group, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    const bool holdsClone = std::any_of(members.begin(), members.end(), [&map](const AcDbObjectId& member) {
      AcDbIdPair pair(member, AcDbObjectId::kNull, false);
      return map.compute(pair) && pair.isCloned();
    });
    AcDbObject* clone = nullptr;
    if (holdsClone) es = group->deepClone(groups, clone, map, false);
    if (auto* copy = AcDbGroup::cast(clone); copy != nullptr) {
      copy->setAnonymous();
      copy->close();
    }
    group->close();
    if (es != Acad::eOk) break;
  }
  groups->close();
  return es;
}

// Maps the destination's roots onto the source's, so that records and dictionary
// entries are cloned into the destination's tables.
void MapRoots(AcDbDatabase* from, AcDbDatabase* to, AcDbIdMapping& map) {
  for (int r = 0; r < AcDbDatabase::kRootCount; ++r) {
    const auto root = static_cast<AcDbDatabase::Root>(r);
    if (!from->rootId(root).isNull() && !to->rootId(root).isNull()) {
      map.assign(AcDbIdPair(from->rootId(root), to->rootId(root), false, false, true));
    }
  }
}

AcDbObjectIdArray ModelSpaceEntities(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
  AcDbBlockTableRecord* space = nullptr;
  if (table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead) == Acad::eOk) {
    // A drawing saved after an erase names the erased entity, which it did not file:
    // its id has no object.
    for (const AcDbObjectId& id : space->entityIds()) {
      if (id.isValid() && !id.isErased()) ids.append(id);
    }
    space->close();
  }
  table->close();
  return ids;
}

AcDbObjectId ModelSpaceId(AcDbDatabase* db) {
  AcDbBlockTable* table = nullptr;
  AcDbObjectId id;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(ACDB_MODEL_SPACE, id);
  table->close();
  return id;
}

// Moves every primary clone by xform.
Acad::ErrorStatus TransformPrimaries(const AcDbIdMapping& map, const AcGeMatrix3d& xform) {
  for (size_t i = 0; i < map.size(); ++i) {
    const AcDbIdPair& pair = map.at(i);
    if (!pair.isPrimary() || !pair.isCloned()) continue;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
    entity->transformBy(xform);
    entity->close();
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap) {
  if (owner.database() != this) return Acad::eWrongDatabase;
  idMap.begin(this, this, AcDb::kDcCopy, AcDb::kDrcNotApplicable);
  return CloneObjects(objectIds, owner, idMap, false, [&] { return CloneGroupsOfClones(this, idMap); });
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc) {
  AcDbDatabase* dest = owner.database();
  if (dest == nullptr) return Acad::eNullObjectId;
  if (dest == this) return Acad::eWrongDatabase;
  AcDbDatabase* begun = nullptr;
  idMap.destDb(begun);
  if (begun == nullptr) idMap.begin(this, dest, AcDb::kDcWblkObjects, drc);
  MapRoots(this, dest, idMap);
  return CloneObjects(objectIds, owner, idMap, true, [] { return Acad::eOk; });
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& outputDb, const AcDbObjectIdArray& outObjIds,
                                       const AcGePoint3d& basePoint) {
  outputDb = nullptr;
  auto* out = new AcDbDatabase(true, true);
  NotifyEditor([&](AcEditorReactor& r) { r.beginWblock(out, this, basePoint); });
  AcDbIdMapping map;
  map.begin(this, out, AcDb::kDcWblock, AcDb::kDrcIgnore);
  Acad::ErrorStatus es = wblockCloneObjects(outObjIds, ModelSpaceId(out), map, AcDb::kDrcIgnore);
  if (es == Acad::eOk && basePoint != AcGePoint3d::kOrigin) {
    es = TransformPrimaries(map, AcGeMatrix3d::translation(AcGePoint3d::kOrigin - basePoint));
  }
  NotifyEditor([&](AcEditorReactor& r) { r.endWblock(out); });
  if (es != Acad::eOk) {
    delete out;
    return es;
  }
  outputDb = out;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& outputDb) {
  return wblock(outputDb, ModelSpaceEntities(this), AcGePoint3d::kOrigin);
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                                       bool /*preserveSourceDatabase*/) {
  blockId = AcDbObjectId::kNull;
  if (source == nullptr || blockName == nullptr) return Acad::eNullObjectPointer;
  if (source == this) return Acad::eWrongDatabase;
  NotifyEditor([&](AcEditorReactor& r) { r.beginInsert(this, blockName, source); });
  AcDbRollBack rollBack(*this);
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = getBlockTable(table, AcDb::kForWrite);
  AcDbObjectId recordId;
  if (es == Acad::eOk) {
    auto* record = new AcDbBlockTableRecord;
    es = record->setName(blockName);
    if (es == Acad::eOk) es = table->add(recordId, record);
    if (es == Acad::eOk) {
      record->close();
    } else {
      delete record;
    }
    table->close();
  }
  if (es == Acad::eOk) {
    AcDbIdMapping map;
    map.begin(source, this, AcDb::kDcInsert, AcDb::kDrcIgnore);
    es = source->wblockCloneObjects(ModelSpaceEntities(source), recordId, map, AcDb::kDrcIgnore);
  }
  if (es == Acad::eOk) blockId = recordId;
  rollBack.keepIf(es == Acad::eOk);
  NotifyEditor([&](AcEditorReactor& r) { r.endInsert(this); });
  return es;
}

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool /*preserveSourceDatabase*/) {
  if (source == nullptr) return Acad::eNullObjectPointer;
  if (source == this) return Acad::eWrongDatabase;
  NotifyEditor([&](AcEditorReactor& r) { r.beginInsert(this, xform, source); });
  AcDbRollBack rollBack(*this);
  AcDbIdMapping map;
  map.begin(source, this, AcDb::kDcInsert, AcDb::kDrcIgnore);
  Acad::ErrorStatus es = source->wblockCloneObjects(ModelSpaceEntities(source), ModelSpaceId(this), map,
                                                    AcDb::kDrcIgnore);
  if (es == Acad::eOk && !xform.isEqualTo(AcGeMatrix3d::kIdentity)) es = TransformPrimaries(map, xform);
  rollBack.keepIf(es == Acad::eOk);
  NotifyEditor([&](AcEditorReactor& r) { r.endInsert(this); });
  return es;
}
