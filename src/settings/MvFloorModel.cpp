/*
 * Keeps the floors in a map of shared pointers and files them with the datum level. Both ways of
 * filling the map, look-up with creation and reading a record, leave a floor behind every name,
 * which is why the other methods dereference without a check. Reading collects into a local map
 * and replaces the model's own only once the whole record is in.
 */
#include "settings/MvFloorModel.h"

#include "filing/MvFiler.h"
#include "filing/MvAcDwgFiler.h"

MV_DEFINE_CLASS(MvFloorModel, "MvFloorModel", "MvObject")

namespace {

template <class T>
bool Read(MvFiler* filer, T* value) {
  return filer->ReadItem(value) == MvDef::eOk;
}

}  // namespace

MvFloor* MvFloorModel::GetFloor(std::string name) {
  // Indexing enters a null pointer for a missing name; the next line fills it at once, so the map
  // never keeps a null floor.
  std::shared_ptr<MvFloor>& floor = floors[std::move(name)];
  if (!floor) floor = std::make_shared<MvFloor>();
  return floor.get();
}

MvFloor* MvFloorModel::FindFloor(std::string name) const {
  const auto found = floors.find(name);
  return found == floors.end() ? nullptr : found->second.get();
}

MvFloor* MvFloorModel::GetDefaultFloor() const { return floors.empty() ? nullptr : floors.begin()->second.get(); }

void MvFloorModel::GetFloorNames(std::list<std::string>& names) const {
  for (const auto& [name, floor] : floors) names.push_back(name);
}

// A pointer handed out earlier for this floor dangles afterwards unless a copy of the model still
// shares the floor.
void MvFloorModel::RemoveFloor(std::string name) { floors.erase(name); }

// The item order is the file format: ReadFloorEntry and ReadRecord read the same items in the same
// order, so a change here needs a new version and a matching test there.
void MvFloorModel::OutFields(MvFiler* filer) {
  filer->WriteItem(kVersion);
  filer->WriteItem(static_cast<int>(floors.size()));
  for (const auto& [name, floor] : floors) {
    filer->WriteItem(name);
    filer->WriteItem(floor->level);
    filer->WriteItem(floor->height);
    filer->WriteItem(false);  // an item no longer used; readers drop it
    filer->WriteItem(floor->floorText);
    filer->WriteItem(static_cast<int>(floor->floorValues.size()));
    for (const auto& [valueName, value] : floor->floorValues) {
      filer->WriteItem(valueName);
      filer->WriteItem(value);
    }
    filer->WriteItem(static_cast<int>(floor->floorNumber));
    filer->WriteItem(floor->floorSecondText);
    filer->WriteItem(floor->floorFlag);
  }
  filer->WriteItem(static_cast<int>(datumLevel));
}

bool MvFloorModel::ReadFloorEntry(MvFiler* filer, int version, Floors& read) {
  std::string name;
  if (!Read(filer, &name)) return false;
  std::shared_ptr<MvFloor>& entry = read[name];
  // Work on a copy, so that an entry that fails part-way changes nothing.
  MvFloor floor = entry ? *entry : MvFloor();
  bool dropped = false;
  int valueCount = 0;
  if (!Read(filer, &floor.level) || !Read(filer, &floor.height) || !Read(filer, &dropped) ||
      !Read(filer, &floor.floorText) || !Read(filer, &valueCount)) {
    return false;
  }
  for (int i = 0; i < valueCount; ++i) {
    std::string valueName;
    double value = 0.0;
    if (!Read(filer, &valueName) || !Read(filer, &value)) return false;
    // emplace leaves a value name that is already present alone, so with "a" = 1 followed by "a" =
    // 2 the floor keeps 1.
    floor.floorValues.emplace(std::move(valueName), value);
  }
  // A version 12 entry, for example, holds the number and second text but no flag, so a new floor
  // keeps its default flag of true.
  if (version >= kFloorNumberVersion) {
    int number = 0;
    if (!Read(filer, &number) || !Read(filer, &floor.floorSecondText)) return false;
    floor.floorNumber = number;
  }
  if (version >= kFloorFlagVersion && !Read(filer, &floor.floorFlag)) return false;
  entry = std::make_shared<MvFloor>(std::move(floor));
  return true;
}

void MvFloorModel::InFields(MvFiler* filer) { ReadRecord(filer); }

MvDef::ErrorStatus MvFloorModel::ReadRecord(MvFiler* filer) {
  int version = 0;
  if (!Read(filer, &version)) return MvDef::eFilerError;
  if (version > kVersion) return MvDef::eRecordRefused;
  Floors read;
  int count = 0;
  if (!Read(filer, &count)) return MvDef::eFilerError;
  for (int i = 0; i < count; ++i) {
    if (!ReadFloorEntry(filer, version, read)) return MvDef::eFilerError;
  }
  // Starts from the present level, so a record older than version 18 leaves the model's datum
  // level unchanged.
  int datum = datumLevel;
  if (version >= kDatumLevelVersion && !Read(filer, &datum)) return MvDef::eFilerError;
  // Nothing in the model has changed up to here. The floors read are new objects, so copies of
  // this model go on with the old ones.
  floors = std::move(read);
  datumLevel = datum;
  if (version == kDatumLevelVersion && datum == kDatumLevelVersion) {
    if (auto* drawingFiler = dynamic_cast<MvAcDwgFiler*>(filer)) drawingFiler->SetLegacyVersionFlag(true);
  }
  return MvDef::eOk;
}
