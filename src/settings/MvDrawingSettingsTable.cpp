/*
 * Keeps the records in a process-wide map behind integer keys and moves them to and from drawings.
 * A key comes from NewDrawingSettings, serves lookups, reads and writes, and ends with
 * DeleteDrawingSettings. A read builds its record apart from the table and swaps it in only on
 * success.
 */
#include "settings/MvDrawingSettingsTable.h"

#include "arx/AcDbDwgFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "settings/MvDrawingSettings.h"

namespace {
// Freed only when the module unloads (Free), never by a static destructor: host objects
// may release their keys while the process ends.
std::map<int, std::unique_ptr<MvDrawingSettings>>* table = nullptr;
}  // namespace

std::map<int, std::unique_ptr<MvDrawingSettings>>& MvDrawingSettingsTable::Records() {
  if (table == nullptr) table = new std::map<int, std::unique_ptr<MvDrawingSettings>>;
  return *table;
}

void MvDrawingSettingsTable::Free() {
  delete table;
  table = nullptr;
}

MvDrawingSettings* MvDrawingSettingsTable::Add(int& key) {
  auto& records = Records();
  int free = 1;
  // The map runs in ascending key order, so the first mismatch is the lowest gap: with keys 1, 2
  // and 4, free reaches 3, meets 4 and stops.
  for (const auto& entry : records) {
    if (entry.first != free) break;
    ++free;
  }
  if (free >= kKeyLimit) {
    key = 0;
    return nullptr;
  }
  key = free;
  return records.emplace(free, std::make_unique<MvDrawingSettings>()).first->second.get();
}

void MvDrawingSettingsTable::Remove(int key) { Records().erase(key); }

MvDrawingSettings* MvDrawingSettingsTable::Find(int key) {
  const auto found = Records().find(key);
  return found == Records().end() ? nullptr : found->second.get();
}

void MvDrawingSettingsTable::Replace(int key, std::unique_ptr<MvDrawingSettings> record) {
  Records()[key] = std::move(record);
}

MvDrawingSettings* NewDrawingSettings(int& key) { return MvDrawingSettingsTable::Add(key); }
void DeleteDrawingSettings(int key) { MvDrawingSettingsTable::Remove(key); }
MvDrawingSettings* GetDrawingSettings(int key) { return MvDrawingSettingsTable::Find(key); }

Acad::ErrorStatus ReadDrawingSettingsFromDwg(AcDbDwgFiler* hostFiler, int key) {
  auto record = std::make_unique<MvDrawingSettings>();
  MvAcDwgFiler filer(hostFiler);
  const MvDef::ErrorStatus es = record->ReadRecord(&filer);
  // Both branches set a status only over eOk, so an earlier failure of the host filer stays
  // visible to the caller.
  if (es == MvDef::eRecordRefused && hostFiler->filerStatus() == Acad::eOk) {
    hostFiler->setFilerStatus(Acad::eMakeMeProxy);
  } else if (es != MvDef::eOk && hostFiler->filerStatus() == Acad::eOk) {
    hostFiler->setFilerStatus(Acad::eDwgObjectImproperlyRead);
  }
  // Testing the host status rather than es also holds the record back when only the host filer
  // reports a failure.
  if (hostFiler->filerStatus() == Acad::eOk) MvDrawingSettingsTable::Replace(key, std::move(record));
  return hostFiler->filerStatus();
}

Acad::ErrorStatus WriteDrawingSettingsToDwg(AcDbDwgFiler* hostFiler, int key) {
  MvDrawingSettings* record = GetDrawingSettings(key);
  // A key without a record writes nothing and still gives the filer's status.
  if (record) {
    MvAcDwgFiler filer(hostFiler);
    record->OutFields(&filer);
  }
  return hostFiler->filerStatus();
}
