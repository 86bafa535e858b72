// A drawing for the entity tests: a database with blocks, and product entities in its
// model space.
#pragma once

#include <string>

#include "HostTestSupport.h"
#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbLine.h"
#include "host/MvAcProductInterface.h"
#include "support/ProductEntities.h"

namespace hosttest {

using aerodux::test::Append;
using aerodux::test::AppendProduct;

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
