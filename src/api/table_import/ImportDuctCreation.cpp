#include "api/table_import/ImportDuctCreation.h"

#include "api/table_import/ImportComponentCreation.h"
#include "api/table_import/ImportRecordJoints.h"
#include "api/table_import/MvTableImport.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "filing/MvDimension.h"
#include "products/circular/VCircFlex.h"

MvProduct* CreateProduct(MvTableImport& import, MvImportRecord& record) {
  if (import.recallExisting) {
    if (MvProduct* recalled = RecallExistingProduct(import, record)) return recalled;
  }
  switch (record.kind) {
    case MvImportRecord::eDamperOrSilencer:
      if (MvProduct* damper = CreateDamper(import, record)) return damper;
      return CreateSilencer(import, record);
    case MvImportRecord::eDamper:
      return CreateDamper(import, record);
    case MvImportRecord::eSilencer:
      return CreateSilencer(import, record);
    case MvImportRecord::eTerminal:
      return CreateTerminal(import, record, true);
    case MvImportRecord::eFlexibleDuct:
      return CreateFlexibleDuct(import, record);
    default:
      return nullptr;
  }
}

MvProduct* CreateFlexibleDuct(MvTableImport& import, MvImportRecord& record) {
  const std::vector<ImportJoint> hard = HardJoints(record);
  if (hard.size() < 2) return nullptr;
  const MvDimension* dimension = hard[0].joint->GetDimension();
  if (dimension == nullptr) return nullptr;
  MvSituation start = hard[0].joint->situation;
  MvSituation end = hard[1].joint->situation;
  start.SetOpposite();
  end.SetOpposite();
  MvProduct* product = import.workspace->GetSelector()->NewProduct(VCircFlex::Desc(), dimension->EqDim(),
                                                                   std::string(), std::string(), std::string(),
                                                                   std::string());
  auto* flex = MvClassFamily::Cast<VCircFlex>(product);
  if (flex == nullptr) {
    delete product;
    return nullptr;
  }
  flex->SetControlPoints(start, end);
  record.MapJoint(hard[0].index, 0);
  record.MapJoint(hard[1].index, 1);
  return flex;
}
