// A walk over a duct system from a start product along the connections, each product
// reached visited once and handed to ProcessProduct: top-down (a product before those
// behind it; a tee passes its run, joints 0 and 2, before its branch) or bottom-up (a
// product after those behind it). The connection the walk came by is not followed back,
// so a ring ends at the first product met twice. The walks keep their order on an
// explicit stack, so a long run does not exhaust the call stack.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "product/MvProductId.h"

class MvProduct;
class MvProductTable;

class MvProductAlgorithm {
 public:
  // A neighbour the walk goes to, with its joint through which the walk enters it.
  using Children = std::vector<std::pair<MvProductId, int>>;

  // The table is not owned; neighbours are looked up in it. Unless passTerminals, the
  // walk stops at air terminals, generic terminals, radiators and coils.
  MvProductAlgorithm(MvProductTable* table, bool passTerminals);
  virtual ~MvProductAlgorithm() = default;

  // From start (not null), entered at joint entry (one without a connection, such as -1,
  // lets the walk leave by every connection).
  void TraverseTopDown(MvProduct* start, int entry);
  void TraverseBottomUp(MvProduct* start, int entry);

 protected:
  // One product of the walk, with the neighbours the walk takes from it, in order, and
  // the joint it was entered by.
  virtual void ProcessProduct(MvProduct* product, Children children, int entry) = 0;
  // The walks without emptying visited first.
  void TraverseTopDownInside(MvProduct* start, int entry);
  void TraverseBottomUpInside(MvProduct* start, int entry);

  std::set<MvProductId> visited;
  MvProductTable* table;
  bool passTerminals;

 private:
  // The neighbours of the product the walk goes on to; runFirst puts the connections at
  // joints 0 and 2 before the others.
  Children ChildrenOf(MvProduct* product, int entry, bool runFirst) const;
};
