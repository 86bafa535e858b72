// One finding of a system check: its kind, the product (and for a connection the other
// product) it is about, the joints concerned, where it was found and a text with the
// details. A plain value, copied whole.
#pragma once

#include <cstdint>
#include <string>

#include "product/MvProductId.h"
#include "product/MvSituation.h"

struct MvErrorLogEntry {
  std::int32_t kind = 0;
  MvProductId productId;
  // Null for a finding about one product.
  MvProductId otherProductId;
  std::int32_t jointIndex = 0;
  std::int32_t otherJointIndex = 0;
  // The identity when the finding has no place of its own.
  MvSituation situation;
  std::string text;
};
