/*
 * Takes dynamic-geometry leaves along when products are cloned into another drawing, and points
 * the clones at them. The id map is the shared state: the two copying functions enter source
 * leaves with their counterparts, and the binding function looks them up there. Copying must
 * therefore come first, since a product whose leaf has no entry is passed over by the binding.
 * Within one drawing all three functions do nothing.
 */
#include "room_text/MvAcDefinitionCopies.h"

#include <utility>
#include <vector>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbIdMapping.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dyngeom/MvAcDynamicGeometryTree.h"
#include "host/MvAcEntity.h"
#include "util/ArxObjectHolder.h"

namespace {

// The definition the product of the entity of the id names; null for any other object.
AcDbObjectId DefinitionOf(const AcDbObjectId& entityId) {
  ArxObjectHolder<MvAcEntity> entity(OpenMvAcEntity(entityId, AcDb::kForRead));
  const auto* product = entity.get() != nullptr ? VDynamicGeometryProduct::Cast(entity->GetProduct()) : nullptr;
  return product != nullptr ? product->GetProductDefinitionId() : AcDbObjectId::kNull;
}

// Also hands out both drawings. The callers start the pointers at null, so a drawing that the map
// does not set counts as missing.
bool InAnotherDrawing(const AcDbIdMapping& idMap, AcDbDatabase*& source, AcDbDatabase*& dest) {
  idMap.origDb(source);
  idMap.destDb(dest);
  return source != nullptr && dest != nullptr && source != dest;
}


// Puts the leaves into the destination's tree, each not mapped yet.
void CopyLeaves(AcDbIdMapping& idMap, AcDbDatabase* dest, const std::vector<AcDbObjectId>& leaves) {
  for (const AcDbObjectId& leaf : leaves) {
    AcDbIdPair known(leaf, AcDbObjectId::kNull, false);
    // Passes over a leaf that an earlier step has mapped, or that the list names twice because two
    // products share it.
    if (idMap.compute(known) && !known.value().isNull()) continue;
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> mapped;
    MvAcCopyDynamicGeometryLeaf(leaf, dest, mapped);
    for (const auto& [from, to] : mapped) {
      AcDbIdPair level(from, AcDbObjectId::kNull, false);
      // Leaves can share levels of the tree, so a level entered with an earlier leaf keeps its
      // pair. The pair is marked as not cloned, which makes the loops over cloned pairs below skip
      // it.
      if (!idMap.compute(level)) idMap.assign(AcDbIdPair(from, to, false, false, true));
    }
  }
}

// The definitions the products of the model space name.
std::vector<AcDbObjectId> ModelSpaceDefinitions(AcDbDatabase* db) {
  std::vector<AcDbObjectId> leaves;
  ArxObjectHolder<AcDbBlockTable> table;
  ArxObjectHolder<AcDbBlockTableRecord> model;
  if (db->getBlockTable(table.slot(), AcDb::kForRead) != Acad::eOk ||
      table->getAt(ACDB_MODEL_SPACE, model.slot(), AcDb::kForRead) != Acad::eOk) {
    return leaves;
  }
  for (const AcDbObjectId& id : model->entityIds()) {
    // The list may name a leaf repeatedly; CopyLeaves sorts that out.
    if (const AcDbObjectId leaf = DefinitionOf(id); !leaf.isNull() && leaf.database() == db) leaves.push_back(leaf);
  }
  return leaves;
}

}  // namespace

void MvAcCopyModelSpaceDefinitions(AcDbIdMapping& idMap) {
  AcDbDatabase* source = nullptr;
  AcDbDatabase* dest = nullptr;
  const AcDb::DeepCloneType context = idMap.deepCloneContext();
  // In other clone contexts the leaves are left to MvAcCopyProductDefinitions, which goes by the
  // cloned pairs instead of the model space.
  if (!InAnotherDrawing(idMap, source, dest) || (context != AcDb::kDcWblock && context != AcDb::kDcInsert)) return;
  // After this the model space pass adds just those leaves that are not mapped yet.
  if (context == AcDb::kDcWblock) CopyLeaves(idMap, dest, MvAcDynamicGeometryLeaves(source));
  CopyLeaves(idMap, dest, ModelSpaceDefinitions(source));
}

void MvAcCopyProductDefinitions(AcDbIdMapping& idMap) {
  AcDbDatabase* source = nullptr;
  AcDbDatabase* dest = nullptr;
  if (!InAnotherDrawing(idMap, source, dest)) return;
  // Gathered first and copied after the loop, because CopyLeaves enters pairs into the very map
  // the loop walks by index.
  std::vector<AcDbObjectId> leaves;
  for (size_t i = 0; i < idMap.size(); ++i) {
    if (!idMap.at(i).isCloned()) continue;
    const AcDbObjectId leaf = DefinitionOf(idMap.at(i).key());
    if (!leaf.isNull() && leaf.database() == source) leaves.push_back(leaf);
  }
  CopyLeaves(idMap, dest, leaves);
}

void MvAcBindCopiedProductDefinitions(const AcDbIdMapping& idMap) {
  AcDbDatabase* source = nullptr;
  AcDbDatabase* dest = nullptr;
  if (!InAnotherDrawing(idMap, source, dest)) return;
  for (size_t i = 0; i < idMap.size(); ++i) {
    const AcDbIdPair& pair = idMap.at(i);
    if (!pair.isCloned()) continue;
    // Asked of the source entity, not of the copy: the handle in the copy's record names nothing
    // in the destination.
    const AcDbObjectId leaf = DefinitionOf(pair.key());
    AcDbIdPair copied(leaf, AcDbObjectId::kNull, false);
    // On success compute has filled in the destination's leaf, which the copy is given below.
    if (leaf.isNull() || !idMap.compute(copied)) continue;
    ArxObjectHolder<MvAcEntity> copy(OpenMvAcEntity(pair.value(), AcDb::kForWrite));
    auto* product = copy.get() != nullptr ? VDynamicGeometryProduct::Cast(copy->GetProduct()) : nullptr;
    if (product != nullptr) product->SetProductDefinitionId(copied.value());
  }
}
