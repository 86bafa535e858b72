#include "room_text/MvAcControllerFiling.h"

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

}  // namespace controller_filing
