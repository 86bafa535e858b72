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

bool MvDimensionGroupManager::InFields(MvFiler* filer) {
  groups.clear();
  int version = 0;
  if (filer->ReadItem(&version) != MvDef::eOk || version > kVersion) return false;
  int count = 0;
  if (filer->ReadItem(&count) != MvDef::eOk || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (filer->ReadItem(&name) != MvDef::eOk) return false;
    MvDimensionGroup* group = AddGroup(name);
    if (!group->InFields(filer, version)) {
      // A group read only in part would offer sizes the series does not have.
      groups.erase(name);
      return false;
    }
  }
  return true;
}

void MvDimensionGroupManager::OutFields(MvFiler* filer) const {
  filer->WriteItem(kVersion);
  filer->WriteItem(static_cast<int>(groups.size()));
  for (const auto& [name, group] : groups) {
    filer->WriteItem(name);
    group.OutFields(filer);
  }
}
