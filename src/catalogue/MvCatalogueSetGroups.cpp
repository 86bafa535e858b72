/*
 * Looks up, loads and saves the set groups, all on the one public map. Loading goes through the
 * reader, whose first failure ends the block, while saving writes straight to the filer, so both
 * must keep the same field order.
 */
#include "catalogue/MvCatalogueSetGroups.h"

#include "catalogue/MvCatalogueReader.h"
#include "filing/MvFiler.h"

namespace {
constexpr int kBlockVersion = 1;
}

double MvCatalogueSetGroups::GetLiningThickness(const std::string& name) const {
  const auto found = groups.find(name);
  return found == groups.end() ? 0.0 : found->second.liningThickness;
}

bool MvCatalogueSetGroups::InFields(MvCatalogueReader& reader) {
  groups.clear();
  int version = 0;
  if (!reader.Int(version)) return false;
  // A lower version, even a negative one, is read in the version 1 layout.
  if (version > kBlockVersion) {
    reader.Refuse();
    return false;
  }
  int count = 0;
  if (!reader.Count(count)) return false;
  for (int i = 0; i < count; ++i) {
    std::string name;
    Group group;
    if (!(reader.Text(name) && reader.Text(group.firstText) && reader.Text(group.secondText) &&
          reader.Bool(group.option) && reader.Text(group.thirdText) &&
          reader.Double(group.insulationThickness) && reader.Double(group.liningThickness)))
      return false;
    // Stored only after all seven items were read, so a record cut short never enters the map.
    groups[name] = group;
  }
  return true;
}

void MvCatalogueSetGroups::OutFields(MvFiler* filer) const {
  filer->WriteItem(kBlockVersion);
  filer->WriteItem(static_cast<int>(groups.size()));
  for (const auto& [name, group] : groups) {
    filer->WriteItem(name);
    filer->WriteItem(group.firstText);
    filer->WriteItem(group.secondText);
    filer->WriteItem(group.option);
    filer->WriteItem(group.thirdText);
    filer->WriteItem(group.insulationThickness);
    filer->WriteItem(group.liningThickness);
  }
}
