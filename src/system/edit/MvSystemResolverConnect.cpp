// The connection of two ends with the reduction check, and the lining that tells an
// insulation stop is needed.
#include <memory>

#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircInsulationStop.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvReductionCheck.h"
#include "system/edit/MvSystemResolver.h"

namespace {

// The inner thickness of the product's lining; 0 without an insulation.
double LiningThickness(const MvProduct& product) {
  return product.insulation != nullptr ? product.insulation->InternalThickness() : 0.0;
}

// Whether the end is lined: the big end of an insulation stop, or a circular or
// flat-oval end of a product with a hard insulation that has an inner thickness.
bool IsLined(MvProduct& product, int index) {
  if (VCircInsulationStop::Cast(&product) != nullptr || VFlatOvalInsulationStop::Cast(&product) != nullptr)
    return index == 0;
  MvJoint* joint = MvEndFittings::JointAt(product, index);
  if (product.insulation == nullptr || joint == nullptr) return false;
  if (!MvEndFittings::IsCircular(joint) && !MvEndFittings::IsFlatOval(joint)) return false;
  return product.insulation->IsHard() && product.insulation->InternalThickness() > 0;
}

}  // namespace

bool MvSystemResolver::ConnectWithReductionCheck(MvProductTable* table, MvSelector* selector, MvProduct* p1,
                                                 MvProduct* p2, int j1, int j2, bool eccentric, bool passedOn,
                                                 const std::string& fittingName, bool noOffset, bool offset) {
  MvReductionCheck::Call call;
  call.table = table;
  call.selector = selector;
  call.eccentric = eccentric;
  call.passedOn = passedOn;
  call.fittingName = &fittingName;
  return MvReductionCheck(call, p1, p2, j1, j2, noOffset, offset).Connect();
}

double MvSystemResolver::InsulationDifference(MvProduct* p1, MvProduct* p2, int j1, int j2) {
  if (p1 == nullptr || p2 == nullptr) return 0.0;
  const bool firstLined = IsLined(*p1, j1);
  const bool secondLined = IsLined(*p2, j2);
  if (firstLined == secondLined) return 0.0;
  return firstLined ? 2 * LiningThickness(*p1) : -2 * LiningThickness(*p2);
}
