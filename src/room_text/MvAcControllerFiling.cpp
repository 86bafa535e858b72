/*
 * Reads and writes the id lists, flags, texts and patterns of a controller's drawing record. A
 * list is a 32-bit count followed by its items, and reading one stops at the first item that
 * fails, keeping what came before. Values that can be read but that the matching writer does not
 * produce go through Refuse. Pattern keys stand for patterns in a registry, so a key list is
 * emptied only after its patterns are released.
 */
#include "room_text/MvAcControllerFiling.h"

#include "filing/MvAcDwgFiler.h"
#include "util/MvUtil.h"
#include "room_text/MvTextPatternRegistry.h"

namespace controller_filing {

namespace {

// Serves vectors and sets alike; a set is walked in ascending order, which is the order its reader
// demands.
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
  // No memory is reserved from the count, as a damaged one could ask for billions of ids.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) return filer->filerStatus();
    add(id);
  }
  return filer->filerStatus();
}

}  // namespace

Acad::ErrorStatus Refuse(AcDbDwgFiler* filer) {
  // ReadShared returns the filer's status, not the result of the reader that failed, so the
  // refusal has to be set there too.
  filer->setFilerStatus(Acad::eMakeMeProxy);
  return Acad::eMakeMeProxy;
}

Acad::ErrorStatus ReadFlag(AcDbDwgFiler* filer, bool& flag) {
  // Read into a local, so that the caller's flag keeps its value when the read fails or is
  // refused.
  Adesk::Int32 read = 0;
  if (filer->readInt32(&read) != Acad::eOk) return filer->filerStatus();
  if (read != 0 && read != 1) return Refuse(filer);
  flag = read == 1;
  return Acad::eOk;
}

Acad::ErrorStatus ReadText(AcDbDwgFiler* filer, std::string& text) {
  std::wstring read;
  if (filer->readString(read) != Acad::eOk) return filer->filerStatus();
  if (!IsNarrowText(read)) return Refuse(filer);
  text = ToNarrowString(read);
  return Acad::eOk;
}

void WriteIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids) { WriteAll(filer, ids); }
void WriteIds(AcDbDwgFiler* filer, const std::set<AcDbObjectId>& ids) { WriteAll(filer, ids); }

Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids) {
  ids.clear();
  return ReadAll(filer, [&ids](AcDbObjectId id) { ids.push_back(id); });
}

Acad::ErrorStatus ReadIds(AcDbDwgFiler* filer, std::set<AcDbObjectId>& ids) {
  ids.clear();
  bool ordered = true;
  const Acad::ErrorStatus es = ReadAll(filer, [&](AcDbObjectId id) {
    // Compares with the largest id so far. For 5, 7, 7 the last test is 7 < 7, so the repeat
    // counts as disorder just as 5, 9, 7 does.
    ordered = ordered && (ids.empty() || *ids.rbegin() < id);
    ids.insert(id);
  });
  // A failed read keeps its own status; the order is judged only for a list read in full.
  return es == Acad::eOk && !ordered ? Refuse(filer) : es;
}

Acad::ErrorStatus ReadId(AcDbDwgFiler* filer, AcDbObjectId& id) {
  AcDbSoftPointerId read;
  if (filer->readSoftPointerId(&read) == Acad::eOk) id = read;
  return filer->filerStatus();
}

void WritePatterns(AcDbDwgFiler* filer, const std::vector<int>& keys) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(keys.size()));
  MvAcDwgFiler adapter(filer);
  // Written for a key without a pattern, so that the number of records still matches the count
  // above.
  const MvTextPattern empty;
  for (const int key : keys) {
    const MvTextPattern* pattern = FindTextPattern(key);
    (pattern != nullptr ? *pattern : empty).OutFields(&adapter);
  }
}

Acad::ErrorStatus ReadPatterns(AcDbDwgFiler* filer, std::vector<int>& keys) {
  // Must come before new keys are added, or the old patterns would stay registered with no key
  // left to release them.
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
    // Listed before the pattern is read, so that ReleasePatterns also reaches one whose reading
    // failed.
    keys.push_back(key);
    if (const MvDef::ErrorStatus es = pattern->InFieldsAsWritten(&adapter); es != MvDef::eOk) {
      // A refused pattern can leave the filer at eOk when every single read succeeded; Refuse then
      // sets the status. A status that is already bad is passed on unchanged.
      return es == MvDef::eRecordRefused && filer->filerStatus() == Acad::eOk ? Refuse(filer) : filer->filerStatus();
    }
  }
  return filer->filerStatus();
}

void ReleasePatterns(std::vector<int>& keys) {
  for (const int key : keys) ReleaseTextPattern(key);
  keys.clear();
}

}  // namespace controller_filing
