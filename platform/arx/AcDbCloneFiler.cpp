/*
 * Files each id as its index in a side list, so translating the list redirects the references
 * without touching the bytes.
 */
#include "arx/AcDbCloneFiler.h"

Acad::ErrorStatus AcDbCloneFiler::writeRef(const AcDbObjectId& id, Kind kind) {
  const auto index = static_cast<Adesk::UInt32>(refs_.size());
  refs_.push_back({id, kind});
  return writeUInt32(index);
}

Acad::ErrorStatus AcDbCloneFiler::readRef(AcDbObjectId* id) {
  Adesk::UInt32 index = 0;
  if (readUInt32(&index) != Acad::eOk) return filerStatus();
  // With three refs, indexes 0 to 2 are accepted; a writer has none to read.
  if (readRefs_ == nullptr || index >= readRefs_->size()) {
    setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filerStatus();
  }
  if (id != nullptr) *id = (*readRefs_)[index].id;
  return Acad::eOk;
}
