// The copy-kind DWG filer that clone operations file objects through. It keeps the ids
// an object writes aside, with their kind, instead of naming them by handle, so that a
// clone can be read in another database and its ids translated between a write and a
// read.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"

class AcDbCloneFiler : public AcDbDwgByteFiler {
 public:
  enum Kind { kHardPointer, kSoftPointer, kHardOwnership, kSoftOwnership };
  struct Ref {
    AcDbObjectId id;
    Kind kind;
  };

  // A writer.
  explicit AcDbCloneFiler(AcDbDatabase* database) : AcDbDwgByteFiler(AcDb::kCopyFiler, database) {}
  // A reader of what writer wrote, with its refs (translated or not); both are kept
  // alive by the caller while reading.
  AcDbCloneFiler(AcDbDatabase* database, const std::string& bytes, const std::vector<Ref>& refs)
      : AcDbDwgByteFiler(AcDb::kCopyFiler, database, bytes), readRefs_(&refs) {}

  std::vector<Ref>& refs() { return refs_; }

  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override { return readRef(id); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return writeRef(id, kHardPointer); }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override { return readRef(id); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return writeRef(id, kSoftPointer); }
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override { return readRef(id); }
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
    return writeRef(id, kHardOwnership);
  }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override { return readRef(id); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
    return writeRef(id, kSoftOwnership);
  }

 private:
  Acad::ErrorStatus writeRef(const AcDbObjectId& id, Kind kind);
  Acad::ErrorStatus readRef(AcDbObjectId* id);

  std::vector<Ref> refs_;
  const std::vector<Ref>* readRefs_ = nullptr;  // not owned
};
