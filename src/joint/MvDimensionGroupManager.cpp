#include "joint/MvDimensionGroupManager.h"

#include "filing/MvFiler.h"

namespace {
constexpr int kVersion = 1;
}

MvDimensionGroup* MvDimensionGroupManager::AddGroup(const std::string& name) {
  groups.try_emplace(name);
  return GetGroup(name);
}

MvDimensionGroup* MvDimensionGroupManager::GetGroup(const std::string& name) {
  const auto found = groups.find(name);
  if (found == groups.end()) return nullptr;
  found->second.SetName(name);
  return &found->second;
}

MvDef::ErrorStatus MvDimensionGroupManager::InFields(MvFiler* filer) {
  groups.clear();
  int version = 0;
  MvDef::ErrorStatus status = filer->ReadItem(&version);
  if (status != MvDef::eOk) return status;
  // The groups of a later version cannot be skipped: what follows them in the carrying
  // file could only be misread.
  if (version > kVersion) return MvDef::eRecordRefused;
  int count = 0;
  status = filer->ReadItem(&count);
  if (status != MvDef::eOk) return status;
  if (count < 0) return MvDef::eRecordRefused;
  for (int i = 0; i < count; ++i) {
    std::string name;
    status = filer->ReadItem(&name);
    if (status != MvDef::eOk) return status;
    status = AddGroup(name)->InFields(filer, version);
    if (status != MvDef::eOk) {
      // A group read only in part would offer sizes the series does not have.
      groups.erase(name);
      return status;
    }
  }
  return MvDef::eOk;
}

void MvDimensionGroupManager::OutFields(MvFiler* filer) const {
  filer->WriteItem(kVersion);
  filer->WriteItem(static_cast<int>(groups.size()));
  for (const auto& [name, group] : groups) {
    filer->WriteItem(name);
    group.OutFields(filer);
  }
}
