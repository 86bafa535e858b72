// Product entities in a drawing made by a test: entities appended to model space, and a
// product entity for a product.
#pragma once

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "host/MvAcEntity.h"
#include "host/MvAcProductInterface.h"

namespace aerodux::test {

// Appends the entity to model space (the database owns it then) and closes it.
inline AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  db.getSymbolTable(blocks, AcDb::kForRead);
  blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
  blocks->close();
  AcDbObjectId id;
  model->appendAcDbEntity(id, entity);
  model->close();
  entity->close();
  return id;
}

// A new product entity in model space for the product (the table takes it).
inline AcDbObjectId AppendProduct(AcDbDatabase& db, MvProduct* product, MvAcEntity* entity = nullptr) {
  if (entity == nullptr) entity = new MvAcEntity;
  entity->GetProductId() = MvAcProductInterface::AddProduct(product);
  const AcDbObjectId id = Append(db, entity);
  if (MvAcEntity* opened = OpenMvAcEntity(id, AcDb::kForWrite)) {
    opened->UpdateHandle();
    opened->close();
  }
  return id;
}

}  // namespace aerodux::test
