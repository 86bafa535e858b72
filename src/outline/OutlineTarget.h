// The block table record that receives the objects of a plan outline, open for write
// while the outline is made.
#pragma once

#include "arx/AcDbObjectId.h"

class AcDbBlockTableRecord;
class AcDbEntity;

class OutlineTarget {
 public:
  OutlineTarget() = default;
  OutlineTarget(const OutlineTarget&) = delete;
  OutlineTarget& operator=(const OutlineTarget&) = delete;
  // Closes the record when it is still open.
  ~OutlineTarget() { Close(); }

  // Opens the record of the id for write, also when erased; the target stays empty
  // when the open fails or the object is no block table record.
  void Open(AcDbObjectId recordId);
  // Appends the entity to the open record (the record's database owns it then);
  // nothing when the target is empty. The caller keeps the entity open and closes it.
  void Append(AcDbEntity* entity);
  void Close();

  bool IsOpen() const { return record != nullptr; }
  AcDbObjectId Id() const { return id; }

 private:
  AcDbBlockTableRecord* record = nullptr;  // open while the target is; owned by its database
  AcDbObjectId id;
};
