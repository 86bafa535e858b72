/*
 * Matches coupling kits to radiator models by comparing connection vectors, so only the offset
 * between supply and return counts, not where the connections lie. One function answers whether
 * any variant fits; the other picks the variant and hands out its position and direction.
 */
#include "products/equipment/radiator_data/MvRadiatorCouplingFit.h"

#include <algorithm>
#include <cstddef>

bool CollectConnectionVectors(const MvRadiatorData& model, std::vector<AcGeVector3d>& vectors) {
  vectors.clear();
  for (const MvRadiatorCouplingPoint& variant : model.couplingPoints) vectors.push_back(variant.ConnectionVector());
  return !vectors.empty();
}

bool CouplingFitsRadiator(const MvRadiatorData& model, const MvRadiatorCouplingData& kit) {
  AcGeVector3d kitVector;
  if (!kit.GetConnectionVector(kitVector)) return false;
  std::vector<AcGeVector3d> vectors;
  // The result can be ignored: with no variants the list is empty and any_of answers false.
  CollectConnectionVectors(model, vectors);
  return std::any_of(vectors.begin(), vectors.end(),
                     [&kitVector](const AcGeVector3d& vector) { return vector.isEqualTo(kitVector); });
}

bool FindCouplingPointForKit(const MvRadiatorData& model, const AcGeVector3d& kitVector, AcGePoint3d& point,
                             AcGeVector3d& direction) {
  const std::vector<MvRadiatorCouplingPoint>& variants = model.couplingPoints;
  const auto fits = [&kitVector](const MvRadiatorCouplingPoint& variant) {
    return variant.ConnectionVector().isEqualTo(kitVector);
  };
  const MvRadiatorCouplingPoint* chosen = nullptr;
  // A negative index becomes a huge value here, so the sign is tested separately before this one
  // is used.
  const auto stored = static_cast<std::size_t>(model.selectedCouplingPointIndex);
  // The range tests must precede the element access. With two variants, a stored index of 2 goes
  // straight to the search.
  if (model.selectedCouplingPointIndex >= 0 && stored < variants.size() && fits(variants[stored])) {
    chosen = &variants[stored];
  } else if (const auto first = std::find_if(variants.begin(), variants.end(), fits); first != variants.end()) {
    chosen = &*first;
  }
  if (chosen == nullptr) return false;
  point = chosen->supplyPoint;
  direction = chosen->vector;
  return true;
}
