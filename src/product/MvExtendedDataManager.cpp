/*
 * Keeps texts in two nested maps, application name first and key second, and files them as counted
 * lists. Setting creates whichever level is absent, while deletion drops an application along with
 * its last entry. Reading and writing must follow the same item order, since the record carries no
 * field names.
 */
#include "product/MvExtendedDataManager.h"

#include "filing/MvDef.h"
#include "filing/MvFiler.h"

namespace {
// Null becomes the empty text, so a null key and "" reach the same entry.
std::string Text(const char* s) { return s ? s : ""; }

// Any failed read ends in the same thrown status; the filer's own one is not passed on.
void Check(MvDef::ErrorStatus status) {
  if (status != MvDef::eOk) throw MvDef::eRecordRefused;
}
}  // namespace

void MvExtendedDataManager::SetExtendedData(const char* application, const char* key,
                                            const char* value) {
  Application& app = applications[Text(application)];
  app.applicationName = Text(application);
  Entry& entry = app.entries[Text(key)];
  entry.key = Text(key);
  entry.value = Text(value);
}

void MvExtendedDataManager::GetExtendedDataValue(const char* application, const char* key,
                                                 std::string& value) const {
  auto app = applications.find(Text(application));
  if (app == applications.end()) return;
  auto entry = app->second.entries.find(Text(key));
  value = entry == app->second.entries.end() ? std::string() : entry->second.value;
}

void MvExtendedDataManager::DeleteExtendedDataValue(const char* application, const char* key) {
  auto app = applications.find(Text(application));
  if (app == applications.end()) return;
  app->second.entries.erase(Text(key));
  // The iterator is still valid here, as only the inner map has changed so far.
  if (app->second.entries.empty()) applications.erase(app);
}

void MvExtendedDataManager::InFields(MvFiler* filer) {
  applications.clear();
  try {
    int appCount = 0;
    Check(filer->ReadItem(&appCount));
    if (appCount < 0) throw MvDef::eRecordRefused;
    for (int a = 0; a < appCount; ++a) {
      std::string name;
      int entryCount = 0;
      Check(filer->ReadItem(&name));
      Check(filer->ReadItem(&entryCount));
      if (entryCount < 0) throw MvDef::eRecordRefused;
      // An application name that occurs twice in the record is merged into one application.
      Application& app = applications[name];
      app.applicationName = name;
      for (int e = 0; e < entryCount; ++e) {
        Entry read;
        Check(filer->ReadItem(&read.kind));
        Check(filer->ReadItem(&read.key));
        Check(filer->ReadItem(&read.value));
        // With a repeated key the later entry replaces the earlier one, its kind included.
        app.entries[read.key] = read;
      }
    }
  } catch (...) {
    // Drops what was read before the failure, so a caller that catches the exception finds no
    // half-filled manager.
    applications.clear();
    throw;
  }
}

void MvExtendedDataManager::OutFields(MvFiler* filer) const {
  filer->WriteItem(static_cast<int>(applications.size()));
  for (const auto& [name, app] : applications) {
    filer->WriteItem(app.applicationName);
    filer->WriteItem(static_cast<int>(app.entries.size()));
    for (const auto& [key, entry] : app.entries) {
      // The kind goes before key and value, in the order InFields reads them.
      filer->WriteItem(static_cast<int>(entry.kind));
      filer->WriteItem(entry.key);
      filer->WriteItem(entry.value);
    }
  }
}
