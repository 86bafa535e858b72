#include "room_text/MvAcControllerFiling.h"

#include "filing/MvAcDwgFiler.h"
#include "room_text/MvTextPatternRegistry.h"

namespace controller_filing {

namespace {

template <class Ids>
void WriteAll(AcDbDwgFiler* filer, const Ids& ids) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(ids.size()));
  for (const AcDbObjectId& id : ids) filer->writeSoftPointerId(id);
}

// Each id is at least one item, so a damaged count ends at the first failed read.
template <class Add>
Acad::ErrorStatus ReadAll(AcDbDwgFiler* filer, Add add) {
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) return filer->filerStatus();
    add(id);
  }
  return filer->filerStatus();
}

}  // namespace

void WriteIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids) { WriteAll(filer, ids); }
void WriteIds(AcDbDwgFiler* filer, const std::set<AcDbObjectId>& ids) { WriteAll(filer, ids); }

Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids) {
  ids.clear();
  return ReadAll(filer, [&ids](AcDbObjectId id) { ids.push_back(id); });
}

Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::set<AcDbObjectId>& ids) {
  ids.clear();
  return ReadAll(filer, [&ids](AcDbObjectId id) { ids.insert(id); });
}

Acad::ErrorStatus ReadId(AcDbDwgFiler* filer, AcDbObjectId& id) {
  AcDbSoftPointerId read;
  if (filer->readSoftPointerId(&read) == Acad::eOk) id = read;
  return filer->filerStatus();
}

void WritePatterns(AcDbDwgFiler* filer, const std::vector<int>& keys) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(keys.size()));
  MvAcDwgFiler adapter(filer);
  const MvTextPattern empty;
  for (const int key : keys) {
    const MvTextPattern* pattern = FindTextPattern(key);
    (pattern != nullptr ? *pattern : empty).OutFields(&adapter);
  }
}

Acad::ErrorStatus ReadPatterns(AcDbDwgFiler* filer, std::vector<int>& keys) {
  ReleasePatterns(keys);
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  MvAcDwgFiler adapter(filer);
  // Each pattern is at least its item count, so a damaged count ends at the first
  // failed read; the pattern registered for it stays with the controller's keys.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    int key = -1;
    MvTextPattern* pattern = NewRegisteredTextPattern(key);
    if (pattern == nullptr) return Acad::eOutOfMemory;
    keys.push_back(key);
    if (pattern->InFields(&adapter) != MvDef::eOk) return filer->filerStatus();
  }
  return filer->filerStatus();
}

void ReleasePatterns(std::vector<int>& keys) {
  for (const int key : keys) ReleaseTextPattern(key);
  keys.clear();
}

}  // namespace controller_filing
