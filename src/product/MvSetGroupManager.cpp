#include "product/MvSetGroupManager.h"

#include <memory>
#include <utility>

#include "filing/MvFiler.h"
#include "joint/MvInsulation.h"
#include "product/MvProduct.h"

MvSetGroup* MvSetGroupManager::AddGroup(std::string name) {
  return &groups.try_emplace(std::move(name)).first->second;
}

MvSetGroup* MvSetGroupManager::GetGroup(std::string name) {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : &found->second;
}

double MvSetGroupManager::GetInsulationThickness(std::string name) const {
  const auto found = groups.find(name);
  return found == groups.end() ? 0.0 : found->second.GetInsulationThickness();
}

double MvSetGroupManager::GetLiningThickness(std::string name) const {
  const auto found = groups.find(name);
  return found == groups.end() ? 0.0 : found->second.GetLiningThickness();
}

void MvSetGroupManager::AddInsulationToProduct(MvProduct* product) const {
  if (!product) return;
  const double lining = GetLiningThickness(product->setName);
  const double insulation = GetInsulationThickness(product->setName);
  if (lining == 0.0 && insulation == 0.0) return;
  if (!product->insulation) product->insulation = std::make_unique<MvInsulation>();
  // The series replaces what the product held; a series with both a lining and an
  // insulation gives the product both segments.
  product->insulation->segments.clear();
  if (lining != 0.0) product->insulation->AddSingleLayerSegment(lining, true, false);
  if (insulation != 0.0) product->insulation->AddSingleLayerSegment(insulation, true, true);
}

MvDef::ErrorStatus MvSetGroupManager::InFields(MvFiler* filer) {
  groups.clear();
  int version = 0;
  MvDef::ErrorStatus status = filer->ReadItem(&version);
  if (status != MvDef::eOk) return status;
  // The groups of a later version cannot be skipped, so what follows them in the
  // carrying file could only be misread: refuse the table.
  if (version >= 2) return MvDef::eRecordRefused;
  int count = 0;
  status = filer->ReadItem(&count);
  if (status != MvDef::eOk) return status;
  if (count < 0) return MvDef::eRecordRefused;
  for (int i = 0; i < count && status == MvDef::eOk; ++i) {
    std::string name;
    status = filer->ReadItem(&name);
    // A repeated name overwrites the earlier values.
    if (status == MvDef::eOk) status = AddGroup(std::move(name))->InFields(filer, version);
  }
  if (status != MvDef::eOk) groups.clear();
  return status;
}

MvDef::ErrorStatus MvSetGroupManager::OutFields(MvFiler* filer) const {
  MvDef::ErrorStatus status = filer->WriteItem(kVersion);
  if (status == MvDef::eOk) status = filer->WriteItem(static_cast<int>(groups.size()));
  for (auto it = groups.begin(); it != groups.end() && status == MvDef::eOk; ++it) {
    status = filer->WriteItem(it->first);
    if (status == MvDef::eOk) status = it->second.OutFields(filer);
  }
  return status;
}
