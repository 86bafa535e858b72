/*
 * Moves products between the drawing's entities and a working table. Reading clones the product of
 * an entity into the table, either for all of model space or by walking connections from handle to
 * handle. Writing back takes two passes: the first finds or creates an entity for each product and
 * leaves it open for write, the second copies the product data in and closes it. The handles are
 * brought up to date between the passes, so the data copied in the second pass already carries
 * those of new entities.
 */
#include "host/MvAcTableWriteBack.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbBlockReference.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdSystemVariables.h"
#include "filing/MvCopyFiler.h"
#include "host/MvAcBlockActivator.h"
#include "host/MvAcBlocks.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/equipment/VAirHandler.h"

namespace {

// In ascending id: new entities take their handles in the order the products were added.
std::vector<MvProduct*> ProductsInOrder(const MvProductTable* table) {
  // The list is a snapshot, which lets callers add products to the table or delete them from it
  // while they loop.
  std::vector<MvProduct*> products;
  for (const MvProductId& id : table->IdsInOrder()) {
    if (MvProduct* product = table->GetProduct(id); product != nullptr) products.push_back(product);
  }
  return products;
}

// Pass 1 for one product: its entity, open for write, or null.
MvAcEntity* EntityFor(MvProduct* product, AcDbDatabase* database, AcDbObjectIdArray* ids) {
  if (product->handle.IsNull()) {
    // A product that was created and deleted within the table never had an entity, so there is
    // nothing to erase.
    if (product->deleted) return nullptr;
    // The entity gets a clone, and the table's product remains the table's own. The clone is
    // brought up to date in pass 2, once the handles are known.
    auto* clone = static_cast<MvProduct*>(product->Clone());
    MvAcEntity* entity = clone != nullptr ? MvAcAppendProductEntity(database, clone) : nullptr;
    if (entity == nullptr) return nullptr;
    // The handle exists only once the entity is in the database. Storing it ties the table product
    // to its entity from here on.
    product->handle.text = MvAcProductInterface::HandleToString(entity->objectId().handle());
    if (ids != nullptr) ids->append(entity->objectId());
    return entity;
  }
  AcDbObjectId id;
  if (!MvAcProductInterface::ObjectIdOfHandle(database, product->handle.text, id)) return nullptr;
  // Appended before the open, so the id is reported even when the entity cannot be opened.
  if (ids != nullptr) ids->append(id);
  // Erased entities are opened too, because pass 2 may have to unerase them.
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForWrite, true);
  if (entity != nullptr) entity->recordGraphicsModified();
  return entity;
}

// Pass 2 for one entity: its product takes the table product's data. The entity stays
// open.
void WriteBack(MvProduct* tableProduct, MvAcEntity* entity) {
  MvProductId id = entity->GetProductId();
  MvProduct* product = MvAcProductInterface::GetProduct(id);
  if (product == nullptr) return;
  // Comes before the erase and the data copy, while entity and product still hold their old state.
  entity->SavePartialUndoInfo();
  if (tableProduct->deleted) {
    entity->erase();
  } else {
    if (entity->isErased()) entity->erase(false);
    // With the same class the fields can pass through a filer into the existing product object.
    // Another class has a different set of fields, so there the object itself is replaced.
    if (tableProduct->IsA() == product->IsA()) {
      MvCopyFiler filer;
      tableProduct->OutFields(&filer);
      product->InFields(&filer);
    } else if (auto* clone = static_cast<MvProduct*>(tableProduct->Clone()); clone != nullptr) {
      // The clone takes the old product's id, so that connections naming it stay bound;
      // it is made current, as the old product it replaces is gone.
      MvAcProductInterface::ReplaceProduct(id, MvAcProductInterface::AddProduct(clone));
      MvAcProductInterface::SeekProduct(id);
    }
  }
  auto* activator = MvAcBlockActivator::cast(entity);
  if (activator == nullptr) return;
  AcDbBlockReference* block = nullptr;
  if (acdbOpenObject(block, activator->activatedBlock, AcDb::kForWrite, true) != Acad::eOk) return;
  // Looked up again by id, since the branch above may have put another object in the place of the
  // one fetched at the start.
  if (MvProduct* placed = MvAcProductInterface::GetProduct(id); placed != nullptr) {
    block->setBlockTransform(placed->GetMatrix());
  }
  if (tableProduct->deleted) block->erase();
  block->close();
}

void Highlight(const std::vector<MvProduct*>& products, AcDbDatabase* database) {
  for (MvProduct* product : products) {
    AcDbObjectId id;
    if (!MvAcProductInterface::ObjectIdOfHandle(database, product->handle.text, id)) continue;
    if (MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead); entity != nullptr) {
      entity->highlight();
      entity->close();
    }
  }
}

// The walk of MvAcCollectConnectedProducts: the target table and the handles taken.
class ConnectedProductsCollector {
 public:
  ConnectedProductsCollector(MvProductTable* table, bool recursive, bool throughAirHandlers)
      : table(table), recursive(recursive), throughAirHandlers(throughAirHandlers) {
    // Starts from the handles already in the table, so a product that is there is not copied a
    // second time when a connection leads to it.
    for (MvProduct* product : ProductsInOrder(table)) visited.insert(product->handle.text);
  }

  bool Visited(const MvProduct* product) const { return visited.count(product->handle.text) != 0; }
  void Visit(const MvProduct* product) { visited.insert(product->handle.text); }

  // Follows the product's connections; the joint it was reached through is b (-1: none).
  void Step(MvProduct* product, int b) {
    // The air handler itself is already in the table at this point; only the walk past it stops.
    // This holds for a start product as well.
    if (!throughAirHandlers && product->IsKindOf(VAirHandler::Desc())) return;
    // Copies are followed only after the loop, so all direct neighbours are taken first. If A
    // joins B and C, and B also joins C, then A's loop takes both and the step from B finds C
    // visited.
    std::vector<std::pair<MvProduct*, int>> reached;
    for (int i = 0; i < product->connections.size(); ++i) {
      const MvProductConnection* record = product->connections.GetAt(i);
      if (record == nullptr || !Follows(*record, b)) continue;
      const std::string& handle = record->otherHandle.text;
      if (visited.count(handle) != 0) continue;
      AcDbObjectId id;
      if (!MvAcProductInterface::ObjectIdOfHandle(acdbHostApplicationServices()->workingDatabase(), handle, id)) {
        continue;
      }
      MvProduct* copy = CopyEntityProduct(id);
      if (copy == nullptr) continue;
      table->AddProduct(copy);
      visited.insert(handle);
      // The other joint index is the joint of the copy that faces this product, and it becomes b
      // in the copy's own step.
      if (recursive) reached.emplace_back(copy, record->otherJointIndex);
    }
    for (const auto& [copy, joint] : reached) Step(copy, joint);
  }

 private:
  bool Follows(const MvProductConnection& record, int b) const {
    // No joint of entry is given, so no connection is singled out.
    if (b < 0) return true;
    return visited.size() == 1 ? record.jointIndex == b : record.jointIndex != b;
  }

  MvProductTable* table;
  bool recursive;
  bool throughAirHandlers;
  std::set<std::string> visited;
};

void CollectFromStart(MvProductTable* table, MvProduct* start, bool recursive, bool throughAirHandlers, int joint) {
  ConnectedProductsCollector collector(table, recursive, throughAirHandlers);
  if (start == nullptr) {
    // Covers the products present at the start of the loop; copies added on the way are followed
    // by Step itself when recursive is set.
    for (MvProduct* product : ProductsInOrder(table)) collector.Step(product, -1);
    return;
  }
  if (collector.Visited(start)) {
    // The table owns the products it gives up here; start is not among them yet.
    for (MvProduct* product : ProductsInOrder(table)) {
      if (product != start && product->handle.text == start->handle.text) table->DeleteProduct(product->GetId());
    }
  }
  table->AddProduct(start);
  // Marked before the walk, so that a ring of connections leading back to start does not add a
  // copy of it.
  collector.Visit(start);
  collector.Step(start, joint);
}

}  // namespace

void UpdateEntitiesFromTable(MvProductTable* table, AcDbDatabase* database, bool highlight, AcDbObjectIdArray* ids) {
  if (table == nullptr || database == nullptr) return;
  const std::vector<MvProduct*> products = ProductsInOrder(table);
  std::vector<MvAcEntity*> entities;
  entities.reserve(products.size());
  // Keeps entities parallel to products: a product without an entity leaves a null in its slot,
  // which the second loop skips.
  for (MvProduct* product : products) entities.push_back(EntityFor(product, database, ids));
  // Has to wait until every new product has its handle, and has to precede WriteBack, which copies
  // the table's data into the entities.
  table->UpdateHandles();
  for (size_t i = 0; i < products.size(); ++i) {
    if (entities[i] == nullptr) continue;
    WriteBack(products[i], entities[i]);
    entities[i]->close();
  }
  // Only after the loop has closed the entities, as one still open for write cannot be opened for
  // read.
  if (highlight) Highlight(products, database);
}

MvProduct* CopyEntityProduct(const AcDbObjectId& id) {
  MvAcEntity* entity = OpenMvAcEntity(id, AcDb::kForRead);
  if (entity == nullptr) return nullptr;
  MvProduct* product = entity->GetProduct();
  // Cloned while the entity is open, so the caller's copy does not depend on the entity after the
  // close.
  auto* copy = product != nullptr ? static_cast<MvProduct*>(product->Clone()) : nullptr;
  entity->close();
  return copy;
}

bool MvAcFillTableFromModelSpace(MvProductTable* table) {
  return MvAcFillTableFromDatabase(table, acdbHostApplicationServices()->workingDatabase());
}

bool MvAcFillTableFromDatabase(MvProductTable* table, AcDbDatabase* database) {
  if (database == nullptr || table == nullptr) return false;
  AcDbBlockTable* blocks = nullptr;
  if (database->getBlockTable(blocks, AcDb::kForRead) == Acad::eOk) {
    AcDbBlockTableRecord* model = nullptr;
    if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk) {
      for (const AcDbObjectId& id : model->entityIds()) {
        if (id.isErased()) continue;
        if (MvProduct* copy = CopyEntityProduct(id); copy != nullptr) table->AddProduct(copy);
      }
      model->close();
    }
    blocks->close();
  }
  // Needs all copies in the table, since a connection may name a product that was read later. The
  // purge of unconnected joints follows once the connections are bound.
  table->UpdateProductIds();
  for (MvProduct* product : ProductsInOrder(table)) product->PurgeUnconnectedSoftJoints();
  return true;
}

void MvAcCollectConnectedProducts(MvProductTable* table, MvProduct* start, bool recursive, bool throughAirHandlers) {
  if (table != nullptr) CollectFromStart(table, start, recursive, throughAirHandlers, -1);
}

void MvAcCollectConnectedProductsFromJoint(MvProductTable* table, MvProduct* start, bool recursive,
                                           bool throughAirHandlers, int joint) {
  if (table != nullptr && start != nullptr) CollectFromStart(table, start, recursive, throughAirHandlers, joint);
}

AcGePoint3d MvAcWcsToUcsPoint(const AcGePoint3d& point) {
  resbuf from{};
  from.restype = RTSHORT;
  // Code 0 is the world system and code 1 below is the current UCS.
  from.resval.rint = 0;
  resbuf to{};
  to.restype = RTSHORT;
  to.resval.rint = 1;
  const ads_point in = {point.x, point.y, point.z};
  ads_point out = {point.x, point.y, point.z};
  acedTrans(in, &from, &to, 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

AcGeVector3d MvAcWcsToUcsVector(const AcGeVector3d& vector) {
  const AcGeVector3d moved = MvAcWcsToUcsPoint(AcGePoint3d::kOrigin + vector) - MvAcWcsToUcsPoint(AcGePoint3d::kOrigin);
  // A zero vector has no direction to normalise and is returned as it is. In a UCS parallel to the
  // world, (0,0,5) gives (0,0,1).
  return moved.isZeroLength() ? moved : moved.normal();
}
