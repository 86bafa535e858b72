/*
 * Keeps a list of named heights, fills it with defaults and files it as version, count and then
 * name and elevation pairs. Look-up takes the first match, so a later entry with the same name is
 * stored and filed but not found by name.
 */
#include "settings/MvNamedElevationManager.h"

#include <utility>

#include "filing/MvFiler.h"
#include "settings/MvRecordVersion.h"
#include "settings/MvRegUnits.h"

void MvNamedElevationManager::Add(std::string name, double elevation) {
  elevations.push_back(MvNamedElevation{std::move(name), elevation});
}

void MvNamedElevationManager::CreateDefaults() {
  if (!elevations.empty()) return;
  // 2794, 2413 and 2032 mm are 110, 95 and 80 inches.
  Add("High ducts", MvRegUnits::MeasureValue(2794.0));
  Add("Low ducts", MvRegUnits::MeasureValue(2413.0));
  Add("Diffusers", MvRegUnits::MeasureValue(2032.0));
}

// An entry stored at 0.0 gives the same answer as a missing name; a caller that must tell them
// apart has to go through Elevations().
double MvNamedElevationManager::GetElevation(std::string name) const {
  for (const MvNamedElevation& entry : elevations) {
    if (entry.name == name) return entry.elevation;
  }
  return 0.0;
}

void MvNamedElevationManager::OutFields(MvFiler* filer) const {
  filer->WriteItem(kMvSettingsRecordVersion);
  filer->WriteItem(static_cast<int>(elevations.size()));
  for (const MvNamedElevation& entry : elevations) {
    filer->WriteItem(entry.name);
    filer->WriteItem(entry.elevation);
  }
}

bool MvNamedElevationManager::InFields(MvFiler* filer) {
  int version = 0;
  filer->ReadItem(&version);
  // Cleared before the count is read, so each failure return below leaves an empty list and not
  // the previous project's entries.
  elevations.clear();
  int count = 0;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) return false;
  // Entries are appended one by one, never reserved by the stored count: a damaged count
  // ends at the first entry that fails to read instead of allocating for it.
  std::vector<MvNamedElevation> read;
  for (int i = 0; i < count; ++i) {
    MvNamedElevation entry;
    if (filer->ReadItem(&entry.name) != MvDef::eOk || filer->ReadItem(&entry.elevation) != MvDef::eOk) return false;
    read.push_back(std::move(entry));
  }
  elevations = std::move(read);
  return true;
}
