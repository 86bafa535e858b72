// The selection index of one (product range, class, joint group): the measure index over
// all its sizes, and the same restricted to each product id of the catalogue.
#pragma once

#include <map>
#include <string>

#include "selector/MvSelectorMeasureIndex.h"

class MvSelectorJointGroup : public MvSelectorMeasureIndex {
 public:
  // The sub-index of the product id, made empty when missing (owned by this group).
  MvSelectorMeasureIndex& productIndex(const std::string& productId);
  // The sub-index of the product id; null for an empty id or one without a sub-index.
  const MvSelectorMeasureIndex* findProductIndex(const std::string& productId) const;
  // The group itself as the index over all its sizes.
  const MvSelectorMeasureIndex& measureIndex() const { return *this; }
  // The first dimension id of the first measure's list; empty when there is none.
  std::string firstCode() const;

  std::map<std::string, MvSelectorMeasureIndex> productIndices;
};
