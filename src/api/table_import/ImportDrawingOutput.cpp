#include "api/table_import/ImportDrawingOutput.h"

#include <set>

#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "arx/AcArray.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbEntity.h"
#include "arx/AcDbLayerTable.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcLayers.h"
#include "host/MvAcProductInterface.h"
#include "room_text/GetTextObjectIds.h"
#include "util/ArxObjectHolder.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"

namespace {

// The id array of the hand-over grows in steps of this many ids.
constexpr int kIdGrowth = 8;

// The layer's id, erased records included; null when there is none.
AcDbObjectId FindLayer(AcDbDatabase& database, const std::wstring& name) {
  AcDbObjectId id;
  ArxObjectHolder<AcDbLayerTable> table;
  if (database.getLayerTable(table.slot(), AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name.c_str(), id, true);
  return id;
}

// The entity of the handle, open for the mode; null when there is none or it cannot be
// opened.
AcDbEntity* OpenSource(AcDbDatabase* database, const std::string& handle, AcDb::OpenMode mode) {
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, handle, id)) return nullptr;
  AcDbEntity* entity = nullptr;
  return acdbOpenObject(entity, id, mode) == Acad::eOk ? entity : nullptr;
}

}  // namespace

void SetImportLayer(AcDbDatabase* database, const std::string& name) {
  if (database == nullptr || name.empty()) return;
  const std::wstring wide = win::AnsiToWide(name);
  AcDbObjectId id = FindLayer(*database, wide);
  if (id.isNull()) {
    MvAcCreateLayer(database, name);
    id = FindLayer(*database, wide);
    if (id.isNull()) return;
  }
  // An erased layer of the name is taken back rather than a second record of the name
  // added beside it.
  {
    ArxObjectHolder<AcDbLayerTableRecord> layer;
    if (acdbOpenObject(layer.slot(), id, AcDb::kForWrite, true) != Acad::eOk) return;
    layer->setIsFrozen(false);
    layer->setIsOff(false);
    layer->setVPDFLT(false);
    layer->setIsLocked(false);
    if (layer->isErased()) layer->erase(false);
  }
  database->setClayer(id);
}

void MakeSpecialBlock(AcDbDatabase* database, MvImportRecord& record, MvProduct* product) {
  MakeSpecialBlock(database, record, product, NewGuidString());
}

void MakeSpecialBlock(AcDbDatabase* database, MvImportRecord& record, MvProduct* product, const std::string& name) {
  // A block without a name could not be told from any other.
  if (name.empty()) return;
  std::list<AcDbEntity*> entities;
  if (!MvAcTryExplodeForSpecialBlock(database, record.name, record.situation, entities) &&
      !CloneSourceEntity(database, record.name, record.situation, entities)) {
    for (AcDbEntity* entity : entities) delete entity;
    return;
  }
  // The record takes the entities over.
  const AcDbObjectId block = MvAcCreateSpecialBlockRecord(database, std::move(entities), record.situation, name);
  if (!block.isNull()) MvAcFinalizeSpecialBlock(database, product, name, std::set<AcDbObjectId>());
}

bool CloneSourceEntity(AcDbDatabase* database, const std::string& handle, const MvSituation&,
                       std::list<AcDbEntity*>& entities) {
  AcDbEntity* source = OpenSource(database, handle, AcDb::kForRead);
  if (source == nullptr) return false;
  auto* clone = dynamic_cast<AcDbEntity*>(source->clone());
  source->close();
  if (clone == nullptr) return false;
  entities.push_back(clone);
  return true;
}

int HandOverRecalledEntities(MvTableImport& import, AcDbDatabase* database) {
  std::set<AcDbObjectId> recalled;
  AcDbObjectIdArray ids(kIdGrowth);
  int count = 0;
  for (const MvImportRecord* record : import.records) {
    if (record->recalledEntity.isNull()) continue;
    recalled.insert(record->recalledEntity);
    ids.append(record->recalledEntity);
    ++count;
  }
  if (count == 0 || database == nullptr) return count;
  GetTextObjectIds(database, recalled, ids);
  ArxObjectHolder<AcDbBlockTable> blocks;
  if (database->getBlockTable(blocks.slot(), AcDb::kForRead) != Acad::eOk) return count;
  ArxObjectHolder<AcDbBlockTableRecord> modelSpace;
  if (blocks->getAt(ACDB_MODEL_SPACE, modelSpace.slot(), AcDb::kForWrite) != Acad::eOk) return count;
  modelSpace->assumeOwnershipOf(ids);
  return count;
}

void EraseSourceEntities(MvTableImport& import, AcDbDatabase* database) {
  for (const MvImportRecord* record : import.records) {
    if (!record->IsConverted()) continue;
    if (AcDbEntity* source = OpenSource(database, record->name, AcDb::kForWrite)) {
      source->erase(true);
      source->close();
    }
  }
}
