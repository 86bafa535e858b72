// A product between two straights in a product table, joint 0 connected to the first and
// joint 1 to the second, for the tests of products that turn end for end.
#pragma once

#include <gtest/gtest.h>

#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "util/MvSituation.h"

namespace aerodux::test {

template <class Product, class Straight>
struct FlipFixture {
  // Takes the three products into its table.
  FlipFixture(Product* product, Straight* first, Straight* second) : damper(product), before(first), after(second) {
    table.AddProduct(damper);
    table.AddProduct(before);
    table.AddProduct(after);
    damper->situation = MvSituation(AcGePoint3d(5, 6, 7), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    EXPECT_TRUE(damper->ConnectWith(before, 0, 1));
    EXPECT_TRUE(damper->ConnectWith(after, 1, 0));
  }
  MvProduct* At(int joint) {
    MvProductConnection* own = nullptr;
    return damper->GetConnProduct(joint, &table, own);
  }

  MvProductTable table;  // owns the three products
  Product* damper;
  Straight* before;
  Straight* after;
};

}  // namespace aerodux::test
