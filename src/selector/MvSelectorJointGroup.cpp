/*
 * Keeps a sub-index per product id beside the group's own index, creating it on request for
 * filling but not when searching.
 */
#include "selector/MvSelectorJointGroup.h"

MvSelectorMeasureIndex& MvSelectorJointGroup::productIndex(const std::string& productId) {
  return productIndices[productId];
}

const MvSelectorMeasureIndex* MvSelectorJointGroup::findProductIndex(const std::string& productId) const {
  if (productId.empty()) return nullptr;
  const auto found = productIndices.find(productId);
  return found != productIndices.end() ? &found->second : nullptr;
}

std::string MvSelectorJointGroup::firstCode() const {
  // The measure that sorts first by name supplies the code.
  if (measureValues.empty() || measureValues.begin()->second.empty()) return std::string();
  return measureValues.begin()->second.front()->dimensionId;
}
