// One connected joint of a product: which of the owning product's joints meets which
// joint of the other product, and how the other product is found (its id in the common
// product table, its entity's drawing handle). A plain value record.
#pragma once

#include <cstdint>

#include "product/MvHandle.h"
#include "product/MvProductId.h"

class MvJoint;
class MvProduct;

class MvProductConnection {
 public:
  // Fills this record as the connection of joint i of a to joint j of b and applies the
  // side effects of joining: facing rectangular flanges agree on their types and a takes
  // b's flange lock, and a takes b's system type on every joint when it is the product
  // that joins b's network. The record goes into no list. False, with nothing changed,
  // when either joint is missing.
  bool Connect(MvProduct* a, int i, MvProduct* b, int j);
  // Whether joints of these two kinds may meet. Sizes, positions and the products play
  // no part.
  static bool IsValid(MvJoint* a, MvJoint* b, MvProduct* productOfA, MvProduct* productOfB);

  // The other product lives in another drawing: never resolved in the current one.
  bool IsForeign() const { return otherHandle.IsForeign(); }

  std::int32_t jointIndex = 0;
  std::int32_t otherJointIndex = 0;
  MvProductId otherProductId;
  MvHandle otherHandle;
};
