#include "room_text/MvAcEntityEditReactor.h"

#include <algorithm>
#include <set>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbGroup.h"
#include "arx/AcDbIdMapping.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "room_text/MvAcDefinitionCopies.h"
#include "room_text/MvAcRoomTextController.h"
#include "room_text/MvAcTextController.h"
#include "room_text/MvAcTextControllerDictionaries.h"
#include "settings/MvAcDrawingSettings.h"
#include "util/ArxObjectHolder.h"
#include "util/MvUtil.h"

bool MvAcEntityEditReactor::reviseBlockActivators = true;

namespace {

// The value of the key's entry in the map; false when the key has none.
bool Entry(const AcDbIdMapping& idMap, AcDbObjectId key, AcDbObjectId& value) {
  AcDbIdPair pair(key, AcDbObjectId::kNull, false);
  if (!idMap.compute(pair)) return false;
  value = pair.value();
  return true;
}

bool Has(const AcDbIdMapping& idMap, AcDbObjectId id) {
  AcDbObjectId value;
  return Entry(idMap, id, value);
}

bool AllHave(const AcDbIdMapping& idMap, const std::vector<AcDbObjectId>& ids) {
  return std::all_of(ids.begin(), ids.end(), [&idMap](AcDbObjectId id) { return Has(idMap, id); });
}

// Null ids are passed over.
bool AllNonNullHave(const AcDbIdMapping& idMap, const std::vector<AcDbObjectId>& ids) {
  return std::all_of(ids.begin(), ids.end(), [&idMap](AcDbObjectId id) { return id.isNull() || Has(idMap, id); });
}

// A text controller is copied only with everything it names: a controller between
// copies and sources would keep texts of uncopied products on copies.
bool EverythingCopied(const AcDbIdMapping& idMap, const MvAcTextController& controller) {
  return (controller.textBlockId.isNull() || Has(idMap, controller.textBlockId)) &&
         AllHave(idMap, controller.textIds) &&
         (controller.leaderId.isNull() || Has(idMap, controller.leaderId)) &&
         AllNonNullHave(idMap, controller.blockIds) && AllNonNullHave(idMap, controller.productIds) &&
         std::all_of(controller.rowLines.begin(), controller.rowLines.end(), [&idMap](const auto& line) {
           return line.polylineId.isNull() || Has(idMap, line.polylineId);
         });
}

// The room controller's leader line is not looked at.
bool EverythingCopied(const AcDbIdMapping& idMap, const MvAcRoomTextController& controller) {
  return (controller.textBlockId.isNull() || Has(idMap, controller.textBlockId)) &&
         AllNonNullHave(idMap, controller.textIds) && AllNonNullHave(idMap, controller.extraIds) &&
         AllNonNullHave(idMap, controller.productIds) && AllNonNullHave(idMap, controller.frameIds);
}

AcDbDatabase* DestinationOf(const AcDbIdMapping& idMap) {
  AcDbDatabase* db = nullptr;
  return idMap.destDb(db) == Acad::eOk ? db : nullptr;
}

AcDbDatabase* SourceOf(const AcDbIdMapping& idMap) {
  AcDbDatabase* db = nullptr;
  return idMap.origDb(db) == Acad::eOk ? db : nullptr;
}

// The ids of the object's persistent reactors, as they stand now (the list changes while
// reactors are removed).
std::vector<AcDbObjectId> PersistentReactorIds(const AcDbObject& object) {
  std::vector<AcDbObjectId> ids;
  if (const AcDbVoidPtrArray* reactors = object.reactors(); reactors != nullptr) {
    for (void* reactor : *reactors) {
      const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
      if (!id.isNull()) ids.push_back(id);
    }
  }
  return ids;
}

// Adds a copy of the controller to the destination without an owner and enters it into
// the map as not cloned, so that the translation stage leaves its ids alone; the end of
// the deep clone stores it and points it at the copies.
void CopyController(AcDbIdMapping& idMap, const AcDbObject& controller) {
  AcDbDatabase* dest = DestinationOf(idMap);
  if (dest == nullptr) return;
  ArxObjectHolder<AcDbObject> copy(AcDbObject::cast(controller.clone()));
  if (copy.get() == nullptr || dest->addAcDbObject(copy.get()) != Acad::eOk) return;
  idMap.assign(AcDbIdPair(controller.objectId(), copy->objectId(), false, false, true));
}

// The copies of the objects of the set that have one; the others are left out.
std::set<AcDbObjectId> CopiesOf(const AcDbIdMapping& idMap, const std::set<AcDbObjectId>& ids) {
  std::set<AcDbObjectId> copies;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId copy;
    if (Entry(idMap, id, copy) && !copy.isNull()) copies.insert(copy);
  }
  return copies;
}

// The block table record that owns the entity of the id; null when it opens as none.
AcDbObjectId OwningRecordOf(AcDbObjectId id) {
  ArxObjectHolder<AcDbEntity> entity;
  if (acdbOpenObject(entity.slot(), id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  return entity->blockId();
}

// Appends the copy to the record and enters (source, copy) into the map; false when the
// copy could not be appended (the caller still holds it then).
bool AppendPartner(AcDbIdMapping& idMap, AcDbObjectId source, AcDbObjectId recordId, AcDbEntity* copy) {
  ArxObjectHolder<AcDbBlockTableRecord> record;
  if (acdbOpenObject(record.slot(), recordId, AcDb::kForWrite) != Acad::eOk) return false;
  if (record->appendAcDbEntity(copy) != Acad::eOk) return false;
  if (auto* entity = MvAcEntity::cast(copy); entity != nullptr) entity->UpdateHandle();
  idMap.assign(AcDbIdPair(source, copy->objectId(), true, false, true));
  return true;
}

}  // namespace

void MvAcEntityEditReactor::beginDeepClone(AcDbDatabase* /*to*/, AcDbIdMapping& idMap) {
  MvAcCopyModelSpaceDefinitions(idMap);
}

void MvAcEntityEditReactor::beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* /*status*/) {
  CopyTextControllers(idMap);
  MvAcCopyProductDefinitions(idMap);
  if (reviseBlockActivators) ReviseBlockActivators(idMap);
}

// Before the translation a copy's reactor list still names the reactors of its source.
void MvAcEntityEditReactor::CopyTextControllers(AcDbIdMapping& idMap) {
  // By index over the pairs present at the start: copying enters pairs of its own.
  const size_t count = idMap.size();
  for (size_t i = 0; i < count; ++i) {
    ArxObjectHolder<MvAcEntity> copy(OpenMvAcEntity(idMap.at(i).value(), AcDb::kForRead));
    if (copy.get() == nullptr) continue;
    for (const AcDbObjectId& id : PersistentReactorIds(*copy.get())) {
      // A controller met again through a further copied entity has its copy already.
      if (Has(idMap, id)) continue;
      ArxObjectHolder<AcDbObject> reactor;
      if (acdbOpenObject(reactor.slot(), id, AcDb::kForRead) != Acad::eOk) continue;
      if (const auto* text = MvAcTextController::cast(reactor.get()); text != nullptr) {
        if (EverythingCopied(idMap, *text)) CopyController(idMap, *text);
      } else if (const auto* room = MvAcRoomTextController::cast(reactor.get()); room != nullptr) {
        if (EverythingCopied(idMap, *room)) CopyController(idMap, *room);
      }
    }
  }
}

void MvAcEntityEditReactor::ReviseBlockActivators(AcDbIdMapping& idMap) {
  // By index over the pairs present at the start: revising enters pairs of its own.
  const size_t count = idMap.size();
  for (size_t i = 0; i < count; ++i) {
    const AcDbObjectId key = idMap.at(i).key();
    ArxObjectHolder<AcDbObject> source;
    if (acdbOpenObject(source.slot(), key, AcDb::kForRead) != Acad::eOk) continue;
    if (const auto* activator = MvAcBlockActivator::cast(source.get()); activator != nullptr) {
      ReviseBlockActivator(idMap, activator);
    } else if (AcDbBlockReference::cast(source.get()) != nullptr) {
      ArxObjectHolder<MvAcEntity> found(MvAcGetActivatorEntity(source.get(), AcDb::kForRead));
      if (const auto* activator = MvAcBlockActivator::cast(found.get()); activator != nullptr) {
        ReviseBlockActivator(idMap, activator);
      }
    }
  }
}

// Within one drawing an activator and its block reference are copied together, into the
// block table record of whichever of the two was copied; the translation stage then
// points the copies at each other.
void MvAcEntityEditReactor::ReviseBlockActivator(AcDbIdMapping& idMap, const MvAcBlockActivator* activator) {
  AcDbDatabase* dest = DestinationOf(idMap);
  AcDbDatabase* source = SourceOf(idMap);
  if (dest == nullptr || source == nullptr || dest != source || activator->activatedBlock.isNull()) return;
  const AcDbObjectId activatorId = activator->objectId();
  const AcDbObjectId blockId = activator->activatedBlock;
  AcDbObjectId activatorCopy;
  AcDbObjectId blockCopy;
  const bool activatorCopied = Entry(idMap, activatorId, activatorCopy);
  const bool blockCopied = Entry(idMap, blockId, blockCopy);
  if (!activatorCopied) {
    ArxObjectHolder<AcDbEntity> copy(AcDbEntity::cast(activator->clone()));
    const AcDbObjectId recordId = OwningRecordOf(blockCopy);
    if (copy.get() != nullptr && blockCopied && !recordId.isNull() &&
        AppendPartner(idMap, activatorId, recordId, copy.get())) {
      activatorCopy = copy->objectId();
    }
  }
  if (blockCopied) return;
  ArxObjectHolder<AcDbBlockReference> block;
  if (acdbOpenObject(block.slot(), blockId, AcDb::kForRead) != Acad::eOk) return;
  ArxObjectHolder<AcDbEntity> copy(AcDbEntity::cast(block->clone()));
  const AcDbObjectId recordId = OwningRecordOf(activatorCopy);
  if (copy.get() != nullptr && !recordId.isNull()) AppendPartner(idMap, blockId, recordId, copy.get());
}

void MvAcEntityEditReactor::endDeepClone(AcDbIdMapping& idMap) {
  CDocData& data = DocVars.docData();
  data.m_copiedTextControllers.clear();
  data.m_copiedRoomTextControllers.clear();
  AcDbDatabase* dest = DestinationOf(idMap);
  MvAcBindCopiedProductDefinitions(idMap);

  for (size_t i = 0; i < idMap.size(); ++i) {
    const AcDbIdPair pair = idMap.at(i);
    ArxObjectHolder<AcDbObject> copy;
    if (acdbOpenObject(copy.slot(), pair.value(), AcDb::kForRead) != Acad::eOk) continue;
    if (auto* text = MvAcTextController::cast(copy.get()); text != nullptr) {
      if (text->upgradeOpen() != Acad::eOk) continue;
      if (dest != nullptr) AddTextControllerToDictionary(dest, text);
      RelinkTextController(idMap, text);
      data.m_copiedTextControllers.insert(text->objectId());
    } else if (auto* room = MvAcRoomTextController::cast(copy.get()); room != nullptr) {
      if (room->upgradeOpen() != Acad::eOk) continue;
      if (dest != nullptr) AddRoomTextControllerToDictionary(dest, room);
      RelinkRoomTextController(idMap, room);
      data.m_copiedRoomTextControllers.insert(room->objectId());
    } else if (auto* settings = MvAcDrawingSettings::cast(copy.get()); settings != nullptr && dest != nullptr) {
      if (settings->upgradeOpen() == Acad::eOk) MvAcDrawingSettings::StoreDrawingSettingsObject(dest, settings);
    } else if (MvAcBlockActivator::cast(copy.get()) != nullptr) {
      copy = nullptr;  // the group's step opens the copy itself
      JoinCopiedGroup(idMap, pair);
    }
  }

  std::set<AcDbObjectId> blocks;
  for (size_t i = 0; i < idMap.size(); ++i) {
    ArxObjectHolder<AcDbObject> copy;
    if (acdbOpenObject(copy.slot(), idMap.at(i).value(), AcDb::kForRead) != Acad::eOk) continue;
    if (auto* entity = MvAcEntity::cast(copy.get()); entity != nullptr) {
      if (MvProduct* product = entity->GetProduct(); product != nullptr && product->properties && dest != nullptr) {
        ArxObjectHolder<AcDbBlockTable> table;
        if (dest->getBlockTable(table.slot(), AcDb::kForRead) == Acad::eOk) {
          for (const auto& [key, name] : *product->properties) {
            AcDbObjectId record;
            if (table->getAt(ToWideString(name).c_str(), record) == Acad::eOk) blocks.insert(record);
          }
        }
      }
      FinishProductCopy(idMap, copy.get());
    }
    DropUncopiedControllerLinks(copy.get(), data);
  }
  if (!blocks.empty() && dest != nullptr) MvAcUpdateBlockReps(dest, blocks);
  data.m_copiedTextControllers.clear();
  data.m_copiedRoomTextControllers.clear();
}

void MvAcEntityEditReactor::RemapReactorLink(AcDbObjectId controller, const AcDbIdMapping& idMap,
                                             AcDbObjectId& stored) {
  AcDbObjectId copy;
  if (!Entry(idMap, stored, copy)) return;
  stored = copy;
  ArxObjectHolder<AcDbObject> target;
  if (acdbOpenObject(target.slot(), copy, AcDb::kForWrite) != Acad::eOk) return;
  target->addPersistentReactor(controller);
}

void MvAcEntityEditReactor::RemapReactorLink(AcDbObjectId controller, const AcDbIdMapping& idMap,
                                             std::vector<AcDbObjectId>& stored) {
  for (AcDbObjectId& id : stored) RemapReactorLink(controller, idMap, id);
}

// The copy of a controller names the copies of the objects its source names and is
// their persistent reactor; what was not copied stays named as it was.
void MvAcEntityEditReactor::RelinkTextController(const AcDbIdMapping& idMap, MvAcTextController* copy) {
  copy->assertWriteEnabled();
  const AcDbObjectId id = copy->objectId();
  RemapReactorLink(id, idMap, copy->textBlockId);
  RemapReactorLink(id, idMap, copy->textIds);
  if (!copy->leaderId.isNull()) RemapReactorLink(id, idMap, copy->leaderId);
  RemapReactorLink(id, idMap, copy->blockIds);
  RemapReactorLink(id, idMap, copy->productIds);
  for (MvAcTextController::RowLine& line : copy->rowLines) RemapReactorLink(id, idMap, line.polylineId);
  copy->modifiedIds = CopiesOf(idMap, copy->modifiedIds);
}

void MvAcEntityEditReactor::RelinkRoomTextController(const AcDbIdMapping& idMap, MvAcRoomTextController* copy) {
  copy->assertWriteEnabled();
  const AcDbObjectId id = copy->objectId();
  RemapReactorLink(id, idMap, copy->textBlockId);
  RemapReactorLink(id, idMap, copy->textIds);
  RemapReactorLink(id, idMap, copy->leaderId);
  RemapReactorLink(id, idMap, copy->extraIds);
  RemapReactorLink(id, idMap, copy->productIds);
  RemapReactorLink(id, idMap, copy->frameIds);
  copy->modifiedIds = CopiesOf(idMap, copy->modifiedIds);
}

// The copy of an activator leaves the source's group and, with the block reference's
// copy, joins the copy of that group.
void MvAcEntityEditReactor::JoinCopiedGroup(const AcDbIdMapping& idMap, const AcDbIdPair& pair) {
  ArxObjectHolder<MvAcBlockActivator> source;
  if (acdbOpenObject(source.slot(), pair.key(), AcDb::kForRead) != Acad::eOk) return;
  const AcDbObjectId sourceGroup = source->blockGroup;
  AcDbObjectId groupCopy;
  if (!Entry(idMap, sourceGroup, groupCopy)) return;
  ArxObjectHolder<AcDbGroup> group;
  if (acdbOpenObject(group.slot(), groupCopy, AcDb::kForWrite) != Acad::eOk) return;
  ArxObjectHolder<MvAcBlockActivator> copy;
  if (acdbOpenObject(copy.slot(), pair.value(), AcDb::kForWrite) != Acad::eOk) return;
  copy->removePersistentReactor(sourceGroup);
  ArxObjectHolder<AcDbObject> block;
  if (acdbOpenObject(block.slot(), copy->activatedBlock, AcDb::kForWrite) != Acad::eOk) return;
  block->removePersistentReactor(sourceGroup);
  group->append(copy->activatedBlock);
  group->append(copy->objectId());
}

// A product copy keeps the connections to copied products, redirected to their copies,
// and gets a fresh identity.
void MvAcEntityEditReactor::FinishProductCopy(const AcDbIdMapping& idMap, AcDbObject* copy) {
  auto* entity = MvAcEntity::cast(copy);
  MvProduct* product = entity->GetProduct();
  if (product == nullptr || entity->upgradeOpen() != Acad::eOk) return;
  entity->UpdateHandle();
  product->positionLocked = false;
  AcDbDatabase* source = SourceOf(idMap);
  int i = 0;
  while (i < product->connections.size()) {
    const MvProductConnection* record = product->connections.GetAt(i);
    AcDbObjectId original;
    AcDbObjectId target;
    const bool stays = record != nullptr && !record->IsForeign() &&
                       MvAcProductInterface::ObjectIdOfHandle(source, record->otherHandle.text, original) &&
                       Entry(idMap, original, target) && !target.isNull();
    if (stays) {
      entity->UpdateConnection(target, i);
      ++i;
    } else {
      entity->RemoveConnection(i);
    }
  }
  product->PurgeUnconnectedSoftJoints();
  ResetProductDataWhenMakingCopy(product);
  entity->downgradeOpen();
}

// Copies keep their links to the text controllers copied with them only.
void MvAcEntityEditReactor::DropUncopiedControllerLinks(AcDbObject* copy, const CDocData& data) {
  for (const AcDbObjectId& id : PersistentReactorIds(*copy)) {
    if (!acdbIsCustomObject(id)) continue;
    ArxObjectHolder<AcDbObject> reactor;
    if (acdbOpenObject(reactor.slot(), id, AcDb::kForRead, true) != Acad::eOk) continue;
    const bool uncopied =
        (MvAcTextController::cast(reactor.get()) != nullptr && data.m_copiedTextControllers.count(id) == 0) ||
        (MvAcRoomTextController::cast(reactor.get()) != nullptr && data.m_copiedRoomTextControllers.count(id) == 0);
    if (uncopied && (copy->isWriteEnabled() || copy->upgradeOpen() == Acad::eOk)) copy->removePersistentReactor(id);
  }
}

bool MvAcEntityEditReactor::GetGripCommand(AcDbObjectId& object, std::int32_t& index) {
  const CDocData& data = DocVars.docData();
  if (data.m_gripCommandObject.isNull() || !data.m_gripCommandObject.isValid()) return false;
  object = data.m_gripCommandObject;
  index = data.m_gripCommandIndex;
  return true;
}

void MvAcEntityEditReactor::SetGripCommand(AcDbObjectId object, std::int32_t index) {
  CDocData& data = DocVars.docData();
  data.m_gripCommandObject = object;
  data.m_gripCommandIndex = index;
}

void MvAcEntityEditReactor::SetLastGripObject(AcDbObjectId object, std::int32_t index) {
  CDocData& data = DocVars.docData();
  data.m_lastGripObject = object;
  data.m_lastGripIndex = index;
}

void MvAcEntityEditReactor::GetLastGripObject(AcDbObjectId& object, std::int32_t& index) {
  const CDocData& data = DocVars.docData();
  object = data.m_lastGripObject;
  index = data.m_lastGripIndex;
}

void MvAcEntityEditReactor::ResetProductDataWhenMakingCopy(MvProduct* product) {
  product->CreateGuid();
  product->productNumber = 0;
  product->SetPieceLabel("");
  product->DeleteExtendedDataValue("RERIREV", "OLID");
}
