// One connected joint of a product: which of the owning product's joints meets which
// joint of the other product, and how the other product is found (its id in the common
// product table, its entity's drawing handle). A plain value record.
#pragma once

#include <cstdint>

#include "product/MvHandle.h"
#include "product/MvProductId.h"

class MvProductConnection {
 public:
  // The other product lives in another drawing: never resolved in the current one.
  bool IsForeign() const { return otherHandle.IsForeign(); }

  std::int32_t jointIndex = 0;
  std::int32_t otherJointIndex = 0;
  MvProductId otherProductId;
  MvHandle otherHandle;
};
