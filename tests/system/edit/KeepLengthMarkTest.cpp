// The keep-length and deleted marks go with a product into every copy of its table.
#include <gtest/gtest.h>

#include <memory>

#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircStraight.h"

namespace {

// Marks one product keepUnadjusted and another deleted, then checks that a clone and a second
// table filled by Set carry the marks, each on its own product only.
TEST(KeepLengthMark, ClonesAndTableCopiesKeepTheMarks) {
  MvBuildAllClasses();
  MvProductTable table;
  auto* kept = new VCircStraight(200, 1000);
  kept->keepUnadjusted = true;
  auto* removed = new VCircStraight(200, 1000);
  removed->deleted = true;
  // The ids from this table are used to look the products up in the copy, so Set has to keep them
  // unchanged.
  const MvProductId keptId = table.AddProduct(kept);
  const MvProductId removedId = table.AddProduct(removed);
  table.AddProduct(new VCircStraight(160, 500));

  const std::unique_ptr<MvProduct> clone(MvProduct::Cast(kept->Clone()));
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->keepUnadjusted);

  MvProductTable copy;
  ASSERT_TRUE(copy.Set(&table));
  EXPECT_TRUE(copy.GetProduct(keptId)->keepUnadjusted);
  EXPECT_FALSE(copy.GetProduct(keptId)->deleted);
  EXPECT_TRUE(copy.GetProduct(removedId)->deleted);
  EXPECT_FALSE(copy.GetProduct(removedId)->keepUnadjusted);
}

}  // namespace
