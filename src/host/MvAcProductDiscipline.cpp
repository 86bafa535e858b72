/*
 * Finds a product's system by name in the project settings and keeps its discipline unless that is
 * ventilation; a product without a known system gives an empty result. ProductDiscipline owns the
 * discipline but merely points to the system.
 */
#include "host/MvAcProductDiscipline.h"

#include "settings/MvAcMain.h"
#include "selector/MvWorkspace.h"
#include "product/MvProduct.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvProjectSettings.h"

ProductDiscipline NonVentilationDiscipline(MvProduct* product) {
  ProductDiscipline found;
  found.system = MvAcMain::ProjSettings().GetSystem(product->systemName.c_str());
  if (found.system == nullptr) return found;
  found.discipline.reset(found.system->Discipline(found.system->systemType.c_str()));
  if (found.discipline != nullptr && found.discipline->IsKindOf(MvDisciplineVent::Desc())) found.discipline.reset();
  return found;
}

std::string ProductTypeText(MvProduct* product) {
  std::string text = MvAcMain::workspace.GetTypeDescription(product);
  return text.empty() ? product->GetClassName() : text;
}
