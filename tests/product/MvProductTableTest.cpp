#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"

namespace {

class MvProductTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvObject::ClassInit();
    MvProduct::ClassInit();
    MvObjectClass::BuildHierarchy();
  }

  static MvProduct* WithHandle(const char* text) {
    auto* p = new MvProduct;
    p->handle.text = text;
    return p;
  }

  static std::vector<std::uint32_t> Order(const MvProductTable& table) {
    std::vector<std::uint32_t> ids;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) ids.push_back(it.GetCurrent().id.Data());
    return ids;
  }
};

TEST_F(MvProductTableTest, IdsCountFromOneAgainAfterClear) {
  MvProductTable table;
  std::vector<std::unique_ptr<MvProduct>> products;
  for (std::uint32_t expected = 1; expected <= 3; ++expected) {
    products.emplace_back(new MvProduct);
    EXPECT_EQ(table.AddProduct(products.back().get()).Data(), expected);
  }
  table.Clear(false);  // the products stay the caller's
  auto* next = new MvProduct;
  EXPECT_EQ(table.AddProduct(next).Data(), 1u);
  EXPECT_EQ(products[2]->GetId().Data(), 3u);
}

TEST_F(MvProductTableTest, AGivenIdRaisesTheCounterAndATakenIdIsRefused) {
  MvProductTable table;
  MvProductId seven;
  seven.Set(7);
  auto* p = new MvProduct;
  ASSERT_NE(table.AddRecord(p, seven), nullptr);
  EXPECT_EQ(p->GetId().Data(), 7u);
  EXPECT_EQ(table.AddProduct(new MvProduct).Data(), 8u);
  MvProduct other;
  EXPECT_EQ(table.AddRecord(&other, seven), nullptr);
  EXPECT_TRUE(other.GetId().IsNull());
  EXPECT_EQ(table.GetProduct(seven), p);
}

TEST_F(MvProductTableTest, NullProductsAndTheNullIdAreRefused) {
  MvProductTable table;
  EXPECT_TRUE(table.AddProduct(nullptr).IsNull());
  MvProduct p;
  EXPECT_EQ(table.AddRecord(&p, MvProductId()), nullptr);
  EXPECT_EQ(table.Height(), 0);
}

TEST_F(MvProductTableTest, TenProductsInPreOrderAndAfterARemoval) {
  MvProductTable table;
  for (int i = 0; i < 10; ++i) table.AddProduct(new MvProduct);
  EXPECT_EQ(Order(table), (std::vector<std::uint32_t>{4, 2, 1, 3, 8, 6, 5, 7, 9, 10}));
  EXPECT_EQ(table.Height(), 4);
  MvProductId four;
  four.Set(4);
  std::unique_ptr<MvProduct> removed(table.GetProduct(four));
  EXPECT_TRUE(table.RemoveProduct(four));
  EXPECT_EQ(Order(table), (std::vector<std::uint32_t>{5, 2, 1, 3, 8, 6, 7, 9, 10}));
}

TEST_F(MvProductTableTest, ReplaceAndDelete) {
  MvProductTable table;
  const MvProductId id = table.AddProduct(new MvProduct);
  MvProductId missing;
  missing.Set(9);
  MvProduct stranger;
  EXPECT_FALSE(table.ReplaceProduct(missing, &stranger));
  EXPECT_TRUE(stranger.GetId().IsNull());
  std::unique_ptr<MvProduct> old(table.GetProduct(id));
  auto* fresh = new MvProduct;
  EXPECT_TRUE(table.ReplaceProduct(id, fresh));
  EXPECT_EQ(table.GetProduct(id), fresh);
  EXPECT_TRUE(table.DeleteProduct(id));
  EXPECT_EQ(table.GetProduct(id), nullptr);
  EXPECT_FALSE(table.DeleteProduct(id));
}

TEST_F(MvProductTableTest, AddTableMergesDrawnProductsByHandleText) {
  MvProductTable own;
  own.AddProduct(WithHandle("1A"));
  own.AddProduct(WithHandle(""));
  MvProductTable other;
  other.AddProduct(WithHandle("1A"));
  other.AddProduct(WithHandle(""));
  other.AddProduct(WithHandle(""));
  other.AddProduct(WithHandle("2B"));
  own.AddTable(&other, false);
  // The drawn duplicate is skipped; products not yet drawn are all taken.
  EXPECT_EQ(own.GetLastId().Data(), 5u);
  own.AddTable(&other, true);
  EXPECT_EQ(own.GetLastId().Data(), 9u);
}

TEST_F(MvProductTableTest, SetKeepsIdsCounterAndMarks) {
  MvProductTable table;
  table.AddProduct(new MvProduct);
  MvProductId id = table.AddProduct(new MvProduct);
  table.GetProduct(id)->deleted = true;
  std::unique_ptr<MvProductTable> copy(table.Clone());
  EXPECT_EQ(copy->GetLastId(), table.GetLastId());
  ASSERT_NE(copy->GetProduct(id), nullptr);
  EXPECT_NE(copy->GetProduct(id), table.GetProduct(id));
  EXPECT_TRUE(copy->GetProduct(id)->deleted);
  table.Set(&table);  // onto itself: nothing lost
  EXPECT_NE(table.GetProduct(id), nullptr);
}

TEST_F(MvProductTableTest, UpdateProductIdsBindsByHandle) {
  MvProductTable table;
  MvProduct* a = WithHandle("1A");
  MvProduct* b = WithHandle("2B");
  table.AddProduct(a);
  table.AddProduct(b);
  auto connect = [](MvProduct* p, const char* text, std::uint32_t otherId) {
    auto* c = new MvProductConnection;
    c->otherHandle.text = text;
    c->otherProductId.Set(otherId);
    p->connections.Append(c);
  };
  connect(a, "2B", 77);
  connect(a, "FF", 78);
  connect(a, "", 79);
  table.UpdateProductIds();
  EXPECT_EQ(a->connections.GetAt(0)->otherProductId, b->GetId());
  EXPECT_TRUE(a->connections.GetAt(1)->otherProductId.IsNull());
  EXPECT_EQ(a->connections.GetAt(1)->otherHandle.text, "FF");
  EXPECT_EQ(a->connections.GetAt(2)->otherProductId.Data(), 79u);

  b->handle.text = "3C";
  a->connections.GetAt(1)->otherProductId.Set(99);
  table.UpdateHandles();
  EXPECT_EQ(a->connections.GetAt(0)->otherHandle.text, "3C");
  EXPECT_EQ(a->connections.GetAt(1)->otherHandle.text, "FF");
}

}  // namespace
