// Free helpers over the host database for block definitions, block references, the
// block representations of products (special blocks), named dictionary entries and the
// products of drawing objects. Each opens what it needs and closes it again, except
// where a result is said to be returned open (the caller closes it then).
//
// The helpers that append entities through the block-table-record output stream
// (MvAcCreateBlockOfCopy, MvAcCreateSpecialBlockRecord, MvAcTryExplodeIntoBlock) resolve
// record names in the host's working database: they are meant for it.
#pragma once

#include <list>
#include <set>
#include <string>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDictionary.h"
#include "filing/MvAcDrawingPath.h"
#include "util/ArxObjectHolder.h"

class MvAcEntity;
class MvProduct;
class MvProductTable;
class MvSituation;

// A new record named "*a" in the block table, open for write; the host gives it its
// final anonymous name ("*U1", "*U2", ...) when it is added.
AcDbBlockTableRecord* MvAcAddAnonymousBlockRecord(AcDbDatabase* database);
// The product handed to the global product table and a new product entity for it in
// model space, open for write; null on failure. The product is taken over either way:
// on failure it is deleted.
MvAcEntity* MvAcAppendProductEntity(AcDbDatabase* database, MvProduct* product);

// Reads the drawing folder/name (name alone for an empty folder), retrying with the
// drawing extension (kMvAcDrawingExtension) appended, and inserts it as the block definition of the name; id receives the new
// record. A name that is not safe (MvAcIsSafeBlockName) is refused.
bool MvAcInsertBlockFromFile(AcDbDatabase* database, const std::string& folder, const std::string& name,
                             AcDbObjectId& id);
bool MvAcLoadBlockByName(AcDbDatabase* database, const std::string& name);
bool MvAcGetOrLoadBlock(AcDbDatabase* database, const std::string& folder, const std::string& name, AcDbObjectId& id);
// A new reference of the named block at the origin in model space, open for write.
AcDbBlockReference* MvAcInsertBlockReference(AcDbDatabase* database, const std::string& name);
AcDbBlockReference* MvAcInsertBlockByName(AcDbDatabase* database, const std::string& name);

// Special blocks. The entity lists hold host entities; MvAcCreateSpecialBlockRecord owns
// the entities of its list.
AcDbObjectId MvAcCreateBlockOfCopy(AcDbDatabase* database, std::string handle, MvSituation placement);
AcDbObjectId MvAcCreateSpecialBlockRecord(AcDbDatabase* database, std::list<AcDbEntity*> entities,
                                          MvSituation placement, std::string name);
AcDbObjectId MvAcCreateSpecialBlockRecord(AcDbDatabase* database, std::set<AcDbObjectId> objects,
                                          MvSituation placement, std::string name);
bool MvAcTryExplodeForSpecialBlock(AcDbDatabase* database, std::string handle, MvSituation placement,
                                   std::list<AcDbEntity*>& entities);
AcDbObjectId MvAcTryExplodeIntoBlock(AcDbDatabase* database, std::string handle, MvSituation placement);
void MvAcFinalizeSpecialBlock(AcDbDatabase* database, MvProduct* product, std::string name,
                              std::set<AcDbObjectId> toErase);
void MvAcUpdateBlockReps(AcDbDatabase* database, const std::set<AcDbObjectId>& blocks);

// Dictionaries.
AcDbObject* MvAcGetOrCreateDictionary(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key,
                                      AcDb::OpenMode mode, bool create);
AcDbObject* MvAcGetDictionaryEntry(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key, AcDb::OpenMode mode);
// The drawing-settings form: forwards to MvAcGetOrCreateDictionary.
AcDbObject* MvAcGetDictionaryEntry(ArxObjectHolder<AcDbDictionary>& holder, const wchar_t* key, AcDb::OpenMode mode,
                                   bool create);
// The dictionary of the name under "MERVIK", "AERODUX" of the named-object dictionary,
// open in the mode (the two upper levels are opened for read); with create, missing
// levels are made. Null when a level is missing or no dictionary. The caller closes it.
AcDbDictionary* MvAcGetProgramDictionary(AcDbDatabase* database, const wchar_t* name, AcDb::OpenMode mode,
                                         bool create);
AcDbDictionary* MvAcGetBlockRepDictionary(AcDbDatabase* database, AcDb::OpenMode mode, bool create);
AcDbBlockTableRecord* MvAcGetBlockRepsRecord(AcDbDatabase* database, AcDb::OpenMode mode, bool create);

// The activator of a block reference (a block activator among its persistent reactors
// that lies in the reference's block), open in the mode; null when none.
MvAcEntity* MvAcGetActivatorEntity(AcDbObject* object, AcDb::OpenMode mode);
// Copies of the products of the objects (product entities, or the activators of block
// references), one per product handle; the caller owns list and products.
std::list<MvProduct*>* MvAcCollectProductsOfObjects(std::set<AcDbObjectId> objects);
MvProductTable* MvAcProductTableFromEntities(const std::list<MvAcEntity*>& entities);
MvProductTable* MvAcProductTableFromProducts(const std::list<MvProduct*>& products);
bool MvAcCollectEntitiesOnLayer(AcDbDatabase* database, const std::string& blockName, const std::string& layer,
                                AcDbObjectIdArray& ids);
bool MvAcCopyLayerEntities(AcDbDatabase* source, const std::string& blockName, AcDbDatabase* target,
                           const std::string& layer);
