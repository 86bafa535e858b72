// Repair of product systems after editing. So far it holds the two operations that a
// product swap needs, in their simplest form: connecting two joints directly (no reducer
// or adapter is inserted yet where the ends differ) and the reducer-chain removal, which
// finds no chain yet.
#pragma once

#include <string>

class MvProduct;
class MvProductId;
class MvProductTable;
class MvSelector;

class MvSystemResolver {
 public:
  // Connects joint of product with otherJoint of other, both ways (MvProduct::ConnectWith);
  // false, with nothing changed, when either joint is taken or missing.
  static bool ConnectWithReductionCheck(MvProductTable* table, MvSelector* selector, MvProduct* product,
                                        MvProduct* other, int joint, int otherJoint, bool keepFirst,
                                        bool keepSecond, const std::string& systemName, bool silent,
                                        bool allowAdapters);
  // Removes a chain of reducers behind the joint of product; true with the product id and
  // joint index at the chain's far end. No chain is recognised yet: always false.
  static bool RemoveReducerChain(MvProductTable* table, MvProduct* product, int joint, MvProductId& farId,
                                 int& farJoint);
};
