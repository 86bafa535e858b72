// The places where calculations start (the start points of equipment) and the search for
// the one that feeds a product.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "product/MvProductId.h"

class MvProduct;
class MvProductTable;

// Every start point of the table's equipment, in id order and joint order: (equipment id,
// joint index).
std::vector<std::pair<MvProductId, int>> GetStartPoints(MvProductTable& table);

// Searches from the product along its connections, depth-first, for the first start point
// reached: one at the joint the search entered equipment by, or any of the product's own.
class MvStartPointFinder {
 public:
  // The start point found, written to id and joint; false when the search runs out. The
  // table is not owned.
  bool Find(MvProductTable* table, const MvProductId& productId, MvProductId& id, int& joint);

  // The search's result.
  struct ItemFound {
    MvProductId id;
    int joint;
  };

 private:
  // The search from the product entered at entry; the start point that ends it, if any.
  bool Search(MvProduct* product, int entry, ItemFound& found);

  MvProductId startId;
  std::set<MvProductId> visited;
  MvProductTable* table = nullptr;
};

// MvStartPointFinder::Find with a finder of its own.
bool FindStartPoint(MvProductTable* table, const MvProductId& productId, MvProductId& id, int& joint);
