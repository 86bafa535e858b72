/*
 * Creates, loads, fills and looks up blocks of a drawing, and finds the product entities tied to
 * block references. A block name is looked for in the block table first and then in a drawing
 * file. Blocks made from existing entities hold copies moved by the inverse of a placement, while
 * the reference carries the placement itself. Other functions open or create nested dictionaries,
 * gather products without repeats and copy entities by layer. A host object returned by pointer is
 * still open, and the caller closes it.
 */
#include "host/MvAcBlocks.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "arx/AcDbProxy.h"
#include "arx/AcEdInput.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"
#include "host/ArxOStream.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "util/MvSituation.h"
#include "util/MvUtil.h"
#include "win/WinPath.h"

namespace {

constexpr const wchar_t* kAnonymousName = L"*a";

// The entity of a handle text in the database, open for read; null for a handle the
// database does not hold or an object that is no entity.
AcDbEntity* OpenEntityOfHandle(AcDbDatabase* database, const std::string& handle) {
  if (database == nullptr) return nullptr;
  AcDbObjectId id;
  // The false argument keeps the host from making a new id for a handle it does not know.
  if (database->getAcDbObjectId(id, false, AcDbHandle(ToWideString(handle).c_str())) != Acad::eOk) return nullptr;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return entity;
}

// Moves a copy into a block's own coordinates and onto layer "0".
void PrepareForBlock(AcDbEntity* entity, const AcGeMatrix3d& inverse) {
  // Entities on layer "0" inside a block take on the layer of the reference that shows them, so
  // the copy gives up its own layer here.
  entity->transformBy(inverse);
  entity->setLayer(L"0", true, false);
}

// Explodes a copy of the entity of the handle; false when it cannot be found or does
// not explode. The parts are the caller's.
bool ExplodeCopy(AcDbDatabase* database, const std::string& handle, AcDbVoidPtrArray& parts) {
  AcDbEntity* source = OpenEntityOfHandle(database, handle);
  if (source == nullptr) return false;
  auto* copy = AcDbEntity::cast(source->clone());
  source->close();
  if (copy == nullptr) return false;
  // Exploding a copy leaves the source untouched and already closed. A failed explode may still
  // have put parts in the array, so callers delete the parts on false as well.
  const Acad::ErrorStatus es = copy->explode(parts);
  delete copy;
  return es == Acad::eOk;
}

// The parts belong to no database yet, so they are deleted, not closed. Emptying the array keeps a
// second call from deleting them again.
void DeleteParts(AcDbVoidPtrArray& parts) {
  for (void* part : parts) delete static_cast<AcDbEntity*>(part);
  parts.removeAll();
}

// The single block reference that exploding gave, or null (the parts are deleted then).
AcDbBlockReference* SingleReference(AcDbVoidPtrArray& parts) {
  // The length is tested before the first element is read, so an empty array gives null. On
  // success the array still holds the pointer, but the caller owns the reference and must not run
  // DeleteParts on it.
  AcDbBlockReference* ref = parts.length() == 1 ? AcDbBlockReference::cast(static_cast<AcDbEntity*>(parts[0])) : nullptr;
  if (ref == nullptr) DeleteParts(parts);
  return ref;
}

void PrintReadFailure(const std::string& path) {
  acutPrintf(L"Failed to read database in file %ls", win::ShownPath(path).c_str());
}

}  // namespace

// Gives the new record open, or null when the table cannot be opened for write or refuses the
// record. Until the table accepts it the record belongs to this function, which is why a refusal
// deletes it.
AcDbBlockTableRecord* MvAcAddAnonymousBlockRecord(AcDbDatabase* database) {
  ArxObjectHolder<AcDbBlockTable> table;
  if (database == nullptr || database->getBlockTable(table.slot(), AcDb::kForWrite) != Acad::eOk) return nullptr;
  auto* record = new AcDbBlockTableRecord;
  record->setName(kAnonymousName);
  if (table->add(record) != Acad::eOk) {
    delete record;
    return nullptr;
  }
  return record;
}

MvAcEntity* MvAcAppendProductEntity(AcDbDatabase* database, MvProduct* product) {
  // Until an entity holds it, the product is this function's to free.
  std::unique_ptr<MvProduct> owned(product);
  if (database == nullptr) return nullptr;
  AcDbBlockTable* table = nullptr;
  if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
    acedAlert(L"\nFailed to get block table");
    return nullptr;
  }
  AcDbBlockTableRecord* model = nullptr;
  if (table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk) {
    acedAlert(L"Failed to append MvAcEnt to MODEL SPACE!");
    table->close();
    return nullptr;
  }
  // From here the entity answers for the product. The unique pointer must let go before the entity
  // is built, or the product would be freed twice.
  product = owned.release();
  auto* entity = new MvAcEntity(MvAcProductInterface::AddProduct(product));
  MvAcEntity* result = entity;
  if (model->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;  // takes the product out of the table again
    acedAlert(L"Failed to append MvAcEnt to MODEL SPACE!");
    result = nullptr;
  } else {
    // An entity has a handle only once it is in a database, so this must follow a successful
    // append.
    entity->UpdateHandle();
  }
  model->close();
  table->close();
  return result;
}

bool MvAcInsertBlockFromFile(AcDbDatabase* database, const std::string& folder, const std::string& name,
                             AcDbObjectId& id) {
  std::string path = folder.empty() ? name : folder + "/" + name;
  // The name is checked before any file is opened; the path is built earlier only because the
  // message shows it.
  if (!MvAcIsSafeBlockName(name)) {
    PrintReadFailure(path);
    return false;
  }
  if (database == nullptr) return false;
  // A side database for reading a file must start without the default drawing (false), and this
  // one is tied to no document (true).
  auto* side = new AcDbDatabase(false, true);
  // The path is tried as given first. The extension is added only after one of the two error codes
  // tested below; a different error goes straight to the message.
  Acad::ErrorStatus es = side->readDwgFile(MvAcDrawingPath(path).c_str(), 1, false, nullptr);
  if (es == Acad::eFileInternalErr) {
    path += kMvAcDrawingExtension;
    es = side->readDwgFile(MvAcDrawingPath(path).c_str(), 1, false, nullptr);
  }
  if (es == Acad::eFileNotFound) {
    path += kMvAcDrawingExtension;
    es = side->readDwgFile(MvAcDrawingPath(path).c_str(), 1, false, nullptr);
  }
  if (es != Acad::eOk) {
    PrintReadFailure(path);
    delete side;
    return false;
  }
  // With true the host copies from the side database and leaves it whole, so it is still this
  // function's to delete.
  es = database->insert(id, ToWideString(name).c_str(), side, true);
  delete side;
  return es == Acad::eOk;
}

// The empty folder makes the path the bare name. The new id is dropped, since
// MvAcInsertBlockByName looks the block up again by name.
bool MvAcLoadBlockByName(AcDbDatabase* database, const std::string& name) {
  AcDbObjectId id;
  return MvAcInsertBlockFromFile(database, "", name, id);
}

bool MvAcGetOrLoadBlock(AcDbDatabase* database, const std::string& folder, const std::string& name, AcDbObjectId& id) {
  AcDbBlockTable* table = nullptr;
  if (database != nullptr && database->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
    // The result is kept in a flag so that the table is closed on both outcomes, and before a load
    // has to write to it. The id is already set when the block is found.
    const bool found = table->getAt(ToWideString(name).c_str(), id) == Acad::eOk;
    table->close();
    if (found) return true;
  } else {
    acedAlert(L"\nFailed to open block table!");
  }
  return MvAcInsertBlockFromFile(database, folder, name, id);
}

// Appends a reference to a block that is already in the drawing, placed at the origin of model
// space. Null means that the block is missing or a step failed; nothing is loaded from a file
// here.
AcDbBlockReference* MvAcInsertBlockReference(AcDbDatabase* database, const std::string& name) {
  if (database == nullptr) return nullptr;
  const std::wstring wide = ToWideString(name);
  AcDbBlockTable* table = nullptr;
  if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
    acedAlert(L"\nFailed to open block table!");
    return nullptr;
  }
  AcDbBlockTableRecord* record = nullptr;
  if (table->getAt(wide.c_str(), record, AcDb::kForRead) != Acad::eOk) {
    table->close();
    return nullptr;
  }
  const AcDbObjectId recordId = record->objectId();
  record->close();
  if (recordId.isNull()) {
    acutPrintf(L"\nFailed to get block table id of %ls!", wide.c_str());
    table->close();
    return nullptr;
  }
  auto* ref = new AcDbBlockReference(AcGePoint3d::kOrigin, recordId);
  AcDbBlockTableRecord* model = nullptr;
  // Either step can fail. The clean-up closes model space only if it was opened, and deletes the
  // reference, which no database holds at that point.
  if (table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk || model->appendAcDbEntity(ref) != Acad::eOk) {
    acutPrintf(L"Failed to append block referense of %ls to MODEL SPACE!", wide.c_str());
    if (model != nullptr) model->close();
    delete ref;
    table->close();
    return nullptr;
  }
  model->close();
  table->close();
  return ref;
}

AcDbBlockReference* MvAcInsertBlockByName(AcDbDatabase* database, const std::string& name) {
  if (database == nullptr) return nullptr;
  AcDbBlockReference* ref = MvAcInsertBlockReference(database, name);
  // Any null from the first try leads here, not only a missing block. The second try runs only
  // after the file has been inserted.
  if (ref == nullptr && MvAcLoadBlockByName(database, name)) ref = MvAcInsertBlockReference(database, name);
  return ref;
}

// Puts a copy of the entity into a new anonymous block and adds a reference to that block in model
// space; gives the reference's id. The source entity stays in the drawing. The streams write to
// the working database, so database has to be that one. Their failures arrive as thrown host text,
// while the earlier ones give a null id.
AcDbObjectId MvAcCreateBlockOfCopy(AcDbDatabase* database, std::string handle, MvSituation placement) {
  AcDbEntity* source = OpenEntityOfHandle(database, handle);
  if (source == nullptr) return AcDbObjectId::kNull;
  ArxObjectHolder<AcDbEntity> copy(AcDbEntity::cast(source->clone()));
  source->close();
  if (copy.get() == nullptr) return AcDbObjectId::kNull;
  const AcGeMatrix3d matrix = placement.GetMatrix();
  // The reference applies the matrix and the copy gets its inverse, so the two cancel out. If the
  // matrix moves by (10,0,0), a point at (12,0,0) is stored at (2,0,0) and shown at (12,0,0)
  // again.
  const AcGeMatrix3d inverse = matrix.inverse();
  AcDbBlockTableRecord* record = MvAcAddAnonymousBlockRecord(database);
  if (record == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId recordId = record->objectId();
  // The name is read back from the record, since the stream further down finds the block by it.
  const std::wstring name = record->getName();
  // Closed before the stream appends to it; a record still open for write could not be opened
  // again.
  record->close();

  ArxObjectHolder<AcDbBlockReference> ref(new AcDbBlockReference);
  ref->setBlockTableRecord(recordId);
  ref->setBlockTransform(matrix);
  BlockTableRecordOStream(ACDB_MODEL_SPACE).AppendEntity(ref);
  const AcDbObjectId refId = ref->objectId();
  PrepareForBlock(copy.get(), inverse);
  BlockTableRecordOStream(name.c_str()).AppendEntity(copy);
  return refId;
}

// Takes over the entities: those that can be appended end up in the new block, and each early
// return deletes the whole list. A name already in the table is refused, so an existing block is
// never changed. The result is the id of the record; no reference to it is made.
AcDbObjectId MvAcCreateSpecialBlockRecord(AcDbDatabase* database, std::list<AcDbEntity*> entities,
                                          MvSituation placement, std::string name) {
  const auto discard = [&entities] {
    for (AcDbEntity* entity : entities) delete entity;
  };
  const AcGeMatrix3d inverse = placement.GetMatrix().inverse();
  const std::wstring wide = ToWideString(name);
  AcDbBlockTable* table = nullptr;
  if (database == nullptr || database->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
    discard();
    return AcDbObjectId::kNull;
  }
  if (table->has(wide.c_str())) {
    table->close();
    discard();
    return AcDbObjectId::kNull;
  }
  auto* record = new AcDbBlockTableRecord;
  AcDbObjectId recordId;
  // The host can refuse the name itself or the adding. In both cases the record is not in the
  // table and is deleted here.
  if (record->setName(wide.c_str()) != Acad::eOk || table->add(recordId, record) != Acad::eOk) {
    delete record;
    table->close();
    discard();
    return AcDbObjectId::kNull;
  }
  // Record and table must be closed before the stream looks the block up by name and writes to it.
  record->close();
  table->close();

  BlockTableRecordOStream stream(wide.c_str());
  for (AcDbEntity* entity : entities) {
    if (entity == nullptr) continue;
    // Each holder deletes an entity that is not appended (a proxy, or a failed append).
    ArxObjectHolder<AcDbEntity> held(entity);
    if (entity->isA() == AcDbProxyEntity::desc()) continue;
    PrepareForBlock(entity, inverse);
    stream.AppendEntity(held);
  }
  return recordId;
}

// Builds the block from copies of database objects, leaving the originals as they are. Objects
// that are not entities are skipped.
AcDbObjectId MvAcCreateSpecialBlockRecord(AcDbDatabase* database, std::set<AcDbObjectId> objects,
                                          MvSituation placement, std::string name) {
  std::list<AcDbEntity*> copies;
  for (const AcDbObjectId& id : objects) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
      // One object that cannot be opened gives up the whole block, so the copies made so far are
      // deleted.
      for (AcDbEntity* copy : copies) delete copy;
      return AcDbObjectId::kNull;
    }
    if (AcDbEntity::cast(object) != nullptr) {
      if (auto* copy = AcDbEntity::cast(object->clone()); copy != nullptr) copies.push_back(copy);
    }
    object->close();
  }
  // The list argument selects the overload above, which owns the copies from here on.
  return MvAcCreateSpecialBlockRecord(database, std::move(copies), std::move(placement), std::move(name));
}

// Succeeds only when the entity explodes into exactly one block reference, for example not when it
// gives two lines. The reference is added to entities and becomes the caller's; on false the list
// is unchanged.
bool MvAcTryExplodeForSpecialBlock(AcDbDatabase* database, std::string handle, MvSituation /*placement*/,
                                   std::list<AcDbEntity*>& entities) {
  AcDbVoidPtrArray parts;
  if (!ExplodeCopy(database, handle, parts)) {
    DeleteParts(parts);
    return false;
  }
  AcDbBlockReference* ref = SingleReference(parts);
  if (ref == nullptr) return false;
  entities.push_back(ref);
  return true;
}

// Explodes a copy as above, but puts the single resulting reference straight into model space and
// gives its id. A null id means that exploding did not give one reference; a failed append throws
// the host's text.
AcDbObjectId MvAcTryExplodeIntoBlock(AcDbDatabase* database, std::string handle, MvSituation placement) {
  AcDbVoidPtrArray parts;
  if (!ExplodeCopy(database, handle, parts)) {
    DeleteParts(parts);
    return AcDbObjectId::kNull;
  }
  AcDbBlockReference* single = SingleReference(parts);
  if (single == nullptr) return AcDbObjectId::kNull;
  ArxObjectHolder<AcDbBlockReference> ref(single);
  // This replaces the transform that exploding gave the reference; the two are not combined.
  ref->setBlockTransform(placement.GetMatrix());
  BlockTableRecordOStream(ACDB_MODEL_SPACE).AppendEntity(ref);
  return ref->objectId();
}

void MvAcFinalizeSpecialBlock(AcDbDatabase* database, MvProduct* product, std::string name,
                              std::set<AcDbObjectId> toErase) {
  std::set<AcDbObjectId> blocks;
  AcDbBlockTable* table = nullptr;
  if (database != nullptr && database->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
    AcDbObjectId id;
    if (table->getAt(ToWideString(name).c_str(), id) == Acad::eOk) blocks.insert(id);
    table->close();
  }
  if (product != nullptr) {
    // A new map replaces the old one, so earlier properties are gone and "Default" with the block
    // name is the only entry.
    product->properties = std::make_unique<std::map<std::string, std::string>>();
    (*product->properties)["Default"] = name;
  }
  for (const AcDbObjectId& id : toErase) {
    AcDbObject* object = nullptr;
    // An object that cannot be opened for write, such as one already erased, is skipped without a
    // message.
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
    object->erase();
    object->close();
  }
  MvAcUpdateBlockReps(database, blocks);
}

void MvAcUpdateBlockReps(AcDbDatabase* /*database*/, const std::set<AcDbObjectId>& /*blocks*/) {}

// Opens the entry under key or, when create is set, adds an empty dictionary there. An existing
// entry is opened in the given mode whatever its class, so the caller has to cast it. A newly
// created one comes back open for write, even if mode asks for read.
AcDbObject* MvAcGetOrCreateDictionary(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key,
                                      AcDb::OpenMode mode, bool create) {
  AcDbDictionary* dictionary = holder.get();
  if (dictionary == nullptr || key == nullptr) return nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = dictionary->getAt(key, id);
  if (es == Acad::eOk) {
    AcDbObject* entry = nullptr;
    return acdbOpenObject(entry, id, mode) == Acad::eOk ? entry : nullptr;
  }
  // Only a missing key leads to creation; any other error gives null and leaves the dictionary as
  // it is.
  if (es != Acad::eKeyNotFound || !create) return nullptr;
  // Remembers whether this call raised the dictionary to write. Only then is it lowered again at
  // the end, so one that arrived open for write stays so.
  const bool upgraded = !dictionary->isWriteEnabled();
  if (upgraded && dictionary->upgradeOpen() != Acad::eOk) return nullptr;
  auto* created = new AcDbDictionary;
  AcDbObjectId createdId;
  AcDbObject* result = created;
  if (dictionary->setAt(key, created, createdId) != Acad::eOk) {
    delete created;
    result = nullptr;
  }
  if (upgraded) dictionary->downgradeOpen();
  return result;
}

// Adds a missing entry; the overload with a create argument can look without adding.
AcDbObject* MvAcGetDictionaryEntry(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key, AcDb::OpenMode mode) {
  return MvAcGetOrCreateDictionary(holder, key, mode, true);
}

AcDbObject* MvAcGetDictionaryEntry(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key, AcDb::OpenMode mode,
                                   bool create) {
  return MvAcGetOrCreateDictionary(holder, key, mode, create);
}

// Walks three keys down from the named-objects dictionary, two fixed ones and then name. The
// create flag holds for each level, so missing parents are added too. An entry that is not a
// dictionary ends the walk with null.
AcDbDictionary* MvAcGetProgramDictionary(AcDbDatabase* database, const wchar_t* name, AcDb::OpenMode mode,
                                         bool create) {
  ArxObjectHolder<AcDbDictionary> level;
  if (database == nullptr || database->getNamedObjectsDictionary(level.slot(), AcDb::kForRead) != Acad::eOk) {
    return nullptr;
  }
  const wchar_t* const path[] = {L"MERVIK", L"AERODUX", name};
  for (size_t i = 0; i < 3; ++i) {
    // For i = 0 and 1 the level is a parent and is opened for read; only i = 2, the dictionary
    // handed back, gets the caller's mode.
    const AcDb::OpenMode levelMode = i + 1 < 3 ? AcDb::kForRead : mode;
    AcDbObject* entry = MvAcGetOrCreateDictionary(level, path[i], levelMode, create);
    if (entry == nullptr) return nullptr;
    auto* next = AcDbDictionary::cast(entry);
    if (next == nullptr) {
      entry->close();
      return nullptr;
    }
    // A level created here is open for write; the walk goes on from it as it is.
    if (i + 1 == 3) return next;
    level = next;
  }
  return nullptr;
}

AcDbDictionary* MvAcGetBlockRepDictionary(AcDbDatabase* database, AcDb::OpenMode mode, bool create) {
  return MvAcGetProgramDictionary(database, L"BLOCKREP", mode, create);
}

AcDbBlockTableRecord* MvAcGetBlockRepsRecord(AcDbDatabase* database, AcDb::OpenMode mode, bool create) {
  constexpr const wchar_t* kKey = L"AERODUXBLOCKREPS";
  ArxObjectHolder<AcDbDictionary> blockReps(MvAcGetBlockRepDictionary(database, AcDb::kForRead, create));
  if (blockReps.get() == nullptr) return nullptr;
  AcDbObjectId id;
  const Acad::ErrorStatus es = blockReps->getAt(kKey, id);
  if (es == Acad::eOk) {
    AcDbObject* entry = nullptr;
    if (acdbOpenObject(entry, id, mode) != Acad::eOk) return nullptr;
    // An entry of another class under this key is closed here, since the caller gets null and
    // could not close it.
    auto* record = AcDbBlockTableRecord::cast(entry);
    if (record == nullptr) entry->close();
    return record;
  }
  if (es != Acad::eKeyNotFound) return nullptr;
  // A dictionary just created by the call above is already open for write, so the upgrade is made
  // only when it is needed.
  if (!blockReps->isWriteEnabled() && blockReps->upgradeOpen() != Acad::eOk) return nullptr;
  // This record is stored in the dictionary under the key, not in the block table, so a lookup by
  // block name does not find it.
  auto* record = new AcDbBlockTableRecord;
  record->setName(kKey);
  AcDbObjectId recordId;
  if (blockReps->setAt(kKey, record, recordId) != Acad::eOk) {
    delete record;
    return nullptr;
  }
  return record;
}

// Finds the activator through the persistent reactors of a block reference and gives it open in
// mode. An object of another class, or a reference without reactors, gives null.
MvAcEntity* MvAcGetActivatorEntity(AcDbObject* object, AcDb::OpenMode mode) {
  auto* ref = AcDbBlockReference::cast(object);
  if (ref == nullptr) return nullptr;
  const AcDbVoidPtrArray* reactors = ref->reactors();
  if (reactors == nullptr) return nullptr;
  // A copy: the array is the object's own view and changes with its reactors.
  const AcDbVoidPtrArray list = *reactors;
  for (void* reactor : list) {
    // The array mixes plain reactor pointers with encoded object ids. Only the encoded ones may be
    // turned into an id.
    if (!acdbIsPersistentReactor(reactor)) continue;
    const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
    if (id.isNull()) continue;
    AcDbObject* opened = nullptr;
    if (acdbOpenObject(opened, id, mode) != Acad::eOk) continue;
    auto* activator = MvAcBlockActivator::cast(opened);
    // The activator must have the same owner as the reference, so one that sits in another block
    // does not count. Rejected objects are closed and the search goes on.
    if (activator != nullptr && activator->ownerId() == ref->ownerId()) return activator;
    opened->close();
  }
  return nullptr;
}

// Gathers a clone of the product behind each object, taken from a product entity directly or from
// a block reference through its activator. The caller owns the list and the clones. Objects that
// cannot be opened or have no product are left out.
std::list<MvProduct*>* MvAcCollectProductsOfObjects(std::set<AcDbObjectId> objects) {
  auto* products = new std::list<MvProduct*>;
  std::vector<MvHandle> taken;
  for (const AcDbObjectId& id : objects) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    MvAcEntity* entity = MvAcEntity::cast(object);
    if (entity == nullptr) {
      entity = MvAcGetActivatorEntity(object, AcDb::kForRead);
      // Closed only after the activator lookup, which reads the reactors of the open object. A
      // product entity skips this branch, because entity and object are then the same and it is
      // closed once at the end.
      object->close();
    }
    if (entity == nullptr) continue;
    if (MvProduct* product = entity->GetProduct(); product != nullptr) {
      // Products are told apart by handle: three objects of which two share a product give two
      // clones.
      if (std::find(taken.begin(), taken.end(), product->handle) == taken.end()) {
        taken.push_back(product->handle);
        products->push_back(static_cast<MvProduct*>(product->Clone()));
      }
    }
    entity->close();
  }
  return products;
}

// Fills a new table with clones, so the entities keep their own products. Null entities and
// entities without a product are passed over.
MvProductTable* MvAcProductTableFromEntities(const std::list<MvAcEntity*>& entities) {
  auto* table = new MvProductTable;
  for (MvAcEntity* entity : entities) {
    MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
    if (product != nullptr) table->AddProduct(static_cast<MvProduct*>(product->Clone()));
  }
  // Run once after the loop, when the table holds all the products.
  table->UpdateProductIds();
  return table;
}

// Unlike the form for entities, this one puts the given products themselves into the table,
// without cloning them.
MvProductTable* MvAcProductTableFromProducts(const std::list<MvProduct*>& products) {
  auto* table = new MvProductTable;
  for (MvProduct* product : products) {
    if (product != nullptr) table->AddProduct(product);
  }
  table->UpdateProductIds();
  return table;
}

// Appends to ids without clearing it, so matches from several calls can add up. False means that
// the block could not be opened or that nothing in it lies on the layer.
bool MvAcCollectEntitiesOnLayer(AcDbDatabase* database, const std::string& blockName, const std::string& layer,
                                AcDbObjectIdArray& ids) {
  AcDbBlockTable* table = nullptr;
  if (database == nullptr || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbBlockTableRecord* record = nullptr;
  const Acad::ErrorStatus es = table->getAt(ToWideString(blockName).c_str(), record, AcDb::kForRead);
  // Closed before the status is tested, so both outcomes leave the table closed.
  table->close();
  if (es != Acad::eOk) return false;
  const std::wstring wanted = ToWideString(layer);
  bool found = false;
  for (const AcDbObjectId& id : record->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;  // erased
    // Layer names are compared without regard to case, as the host does: "WALLS" finds entities on
    // "Walls".
    if (wcscasecmp(entity->layer().c_str(), wanted.c_str()) == 0) {
      ids.append(id);
      found = true;
    }
    entity->close();
  }
  record->close();
  return found;
}

bool MvAcCopyLayerEntities(AcDbDatabase* source, const std::string& blockName, AcDbDatabase* target,
                           const std::string& layer) {
  AcDbObjectIdArray ids;
  // A missing block and an empty layer both count as nothing to copy, hence true. Since a null
  // source also ends here, source can be used below without a test.
  if (!MvAcCollectEntitiesOnLayer(source, blockName, layer, ids)) return true;
  if (target == nullptr) return false;
  AcDbDatabase* written = nullptr;
  // The host writes the chosen entities to a new database, which this function has to delete after
  // the insert.
  if (source->wblock(written, ids, AcGePoint3d::kOrigin) != Acad::eOk) return false;
  // The identity matrix keeps the coordinates, and true leaves the temporary database whole for
  // the delete that follows.
  const bool inserted = target->insert(AcGeMatrix3d::kIdentity, written, true) == Acad::eOk;
  delete written;
  return inserted;
}
