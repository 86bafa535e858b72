/*
 * Asks for a straight, copies its product and chains an MvInsertionRuleBreak that owns the copy;
 * the cancelled flag stays set until that link exists.
 */
#include "dataproduct/insertion/MvInsertionRuleBreakable.h"

#include "dataproduct/insertion/MvInsertionRuleBreak.h"
#include "host/MvAcEntity.h"
#include "host/MvAcSelection.h"
#include "product/MvProduct.h"

void MvInsertionRuleBreakable::Prepare(bool* cancelled, MvInsertionJig*) {
  *cancelled = true;
  AcDbObjectId id;
  AcGePoint3d picked;
  MvAcEntity* entity = MvAcSelectEnt(id, AcDb::kForRead, picked, "\nSelect straight to break up...", nullptr);
  if (entity == nullptr) return;
  MvProduct* product = entity->GetProduct();
  std::unique_ptr<MvProduct> copy(product != nullptr ? MvProduct::Cast(product->Clone()) : nullptr);
  // Closed before the copy is tested, so the early return leaves no entity open.
  entity->close();
  if (!copy) return;
  nextRule = std::make_shared<MvInsertionRuleBreak>(std::move(copy), id);
  *cancelled = false;
}
