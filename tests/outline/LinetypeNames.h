// The names of a drawing's linetypes, in table order; shared by the preview tests and
// the probe module they hand to cadhost.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbLinetypeTable.h"

namespace outline_test {

inline std::vector<std::wstring> LinetypeNames(AcDbDatabase* db) {
  std::vector<std::wstring> names;
  AcDbLinetypeTable* table = nullptr;
  if (db == nullptr || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return names;
  AcDbLinetypeTableIterator* it = nullptr;
  table->newIterator(it);
  for (; it != nullptr && !it->done(); it->step()) {
    AcDbLinetypeTableRecord* record = nullptr;
    if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
    const ACHAR* name = nullptr;
    record->getName(name);
    names.emplace_back(name);
    record->close();
  }
  delete it;
  table->close();
  return names;
}

}  // namespace outline_test
