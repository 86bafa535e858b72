// A walk that lists the products it visits, in the order it visits them.
#pragma once

#include <vector>

#include "system/edit/MvProductAlgorithm.h"

class MvProductCollectAlgorithm : public MvProductAlgorithm {
 public:
  // The list is the caller's (not owned) and must outlive the walks.
  MvProductCollectAlgorithm(MvProductTable* table, bool passTerminals, std::vector<MvProduct*>* products)
      : MvProductAlgorithm(table, passTerminals), products(products) {}

 protected:
  void ProcessProduct(MvProduct* product, Children, int) override { products->push_back(product); }

 private:
  std::vector<MvProduct*>* products;
};
