// The one process-wide table of drawing-settings records, keyed by small positive
// integers; the host objects MvAcDrawingSettings hold only their key. The table owns
// its records; pointers handed out stay valid until the key is deleted or its record
// replaced by a read. Main thread only, no lock. The table lives from its first use
// until the module unloads (Free).
#pragma once

#include <map>
#include <memory>

#include "arx/Acad.h"

class AcDbDwgFiler;
class MvDrawingSettings;

class MvDrawingSettingsTable {
 public:
  // Keys are positive and below this.
  static constexpr int kKeyLimit = 99999999;

  // A new default record under the smallest free key from 1 up, stored into key; the
  // table owns the record. Null (key 0) when every key is taken.
  static MvDrawingSettings* Add(int& key);
  // Deletes the record of the key; nothing when the key is not in use.
  static void Remove(int key);
  // The record of the key, or null.
  static MvDrawingSettings* Find(int key);
  // Puts record under key, deleting the record held there before.
  static void Replace(int key, std::unique_ptr<MvDrawingSettings> record);
  // Frees the table and its records, at unload, when no host object of the module is
  // left to hold a key; a later use starts a new table.
  static void Free();

 private:
  static std::map<int, std::unique_ptr<MvDrawingSettings>>& Records();
};

MvDrawingSettings* NewDrawingSettings(int& key);
void DeleteDrawingSettings(int key);
MvDrawingSettings* GetDrawingSettings(int key);
// Reads a record through a drawing adapter over hostFiler into a fresh default record
// that then replaces the one under key: nothing of the old record survives a read, and
// a read that fails keeps the old record. A nested record newer than this release sets
// the host filer's status to 301. Gives the host filer's status.
Acad::ErrorStatus ReadDrawingSettingsFromDwg(AcDbDwgFiler* hostFiler, int key);
// Writes the record of the key through a drawing adapter; gives the host filer's status.
Acad::ErrorStatus WriteDrawingSettingsToDwg(AcDbDwgFiler* hostFiler, int key);
