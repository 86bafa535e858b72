/*
 * Holds one block table record open for write, from Open to Close, and appends entities to it.
 */
#include "outline/OutlineTarget.h"

#include "arx/AcDbBlockTable.h"

void OutlineTarget::Open(AcDbObjectId recordId) {
  Close();
  // Set even when the open fails; IsOpen() tells whether there is a record.
  id = recordId;
  if (acdbOpenObject(record, recordId, AcDb::kForWrite, true) != Acad::eOk) record = nullptr;
}

void OutlineTarget::Append(AcDbEntity* entity) {
  if (record != nullptr && entity != nullptr) record->appendAcDbEntity(entity);
}

void OutlineTarget::Close() {
  if (record == nullptr) return;
  record->close();
  record = nullptr;
}
