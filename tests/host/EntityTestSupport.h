// A drawing for the entity tests: a database with blocks, and product entities in its
// model space.
#pragma once

#include <string>

#include "HostTestSupport.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "host/MvAcProductInterface.h"

namespace hosttest {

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

inline AcDbObjectId AddBlock(AcDbDatabase& db, const wchar_t* name) {
  AcDbBlockTable* blocks = nullptr;
  db.getSymbolTable(blocks, AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  AcDbObjectId id;
  blocks->add(id, record);
  record->close();
  blocks->close();
  return id;
}

// The entity's DWG record as the host writes it (a file filer of its database).
inline std::string EntityRecord(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  acdbOpenObject(object, id, AcDb::kForRead);
  AcDbDwgByteFiler out(AcDb::kFileFiler, id.database());
  object->dwgOutFields(&out);
  object->close();
  return out.bytes();
}

}  // namespace hosttest
