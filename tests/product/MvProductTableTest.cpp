/*
 * Checks a table that keeps products by id in a balanced tree: numbering, lookup, replacement and
 * removal, the order of a walk, and merging, copying or sharing whole tables. Set clones every
 * product at once, while Share reads the source's products and clones one when GetProduct asks for
 * it. If a product cannot be cloned, both refuse and the table stays as it was. After a merge,
 * connections still hold ids of the source table until they are bound again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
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

  // Sets only the id and leaves the other handle's text as constructed, like a connection to a
  // product not yet drawn.
  static void Connect(MvProduct* p, MvProductId otherId) {
    auto* c = new MvProductConnection;
    c->otherProductId = otherId;
    p->connections.Append(c);
  }

  // A multiset, because several products may have an empty handle text and the tests count them.
  static std::multiset<std::string> Handles(const MvProductTable& table) {
    std::multiset<std::string> texts;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) texts.insert(it.GetCurrentProduct()->handle.text);
    return texts;
  }

  static const MvProduct* FindByHandle(const MvProductTable& table, const std::string& text) {
    for (MvProductTableIterator it(&table); !it.Done(); it.Next())
      if (it.GetCurrentProduct()->handle.text == text) return it.GetCurrentProduct();
    return nullptr;
  }

  // Takes the ids from the table's entries without asking for the products, so it can be used on a
  // sharing table before checking that nothing was cloned.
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
  // Needed because the unique_ptrs above own the three products: the table has to let go of them
  // without deleting them. The counter restarts, yet the products keep their ids, as the last
  // check shows.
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
  // The counter follows the highest id given: after 7 the next one is 8, not 1.
  EXPECT_EQ(table.AddProduct(new MvProduct).Data(), 8u);
  MvProduct other;
  // A product on the stack will do here because the table refuses it and so never owns it. Its id
  // stays null, and the product already held under 7 stays.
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
  // Adding 1 to 10 in rising order would give a chain ten high without balancing. Here 4 is the
  // root, with 2 and 8 below it, and the height is 4.
  EXPECT_EQ(Order(table), (std::vector<std::uint32_t>{4, 2, 1, 3, 8, 6, 5, 7, 9, 10}));
  EXPECT_EQ(table.Height(), 4);
  MvProductId four;
  four.Set(4);
  // Fetched before the removal, since the table cannot find it afterwards. RemoveProduct does not
  // delete the product, so the unique_ptr does.
  std::unique_ptr<MvProduct> removed(table.GetProduct(four));
  EXPECT_TRUE(table.RemoveProduct(four));
  // The next higher id, 5, takes the place of the removed root 4, and the rest of the walk keeps
  // its order.
  EXPECT_EQ(Order(table), (std::vector<std::uint32_t>{5, 2, 1, 3, 8, 6, 7, 9, 10}));
}

TEST_F(MvProductTableTest, IdsInOrderAscendWhateverTheTreeOrder) {
  MvProductTable table;
  EXPECT_TRUE(table.IdsInOrder().empty());
  for (int i = 0; i < 10; ++i) table.AddProduct(new MvProduct);
  MvProductId four;
  four.Set(4);
  std::unique_ptr<MvProduct> removed(table.GetProduct(four));
  ASSERT_TRUE(table.RemoveProduct(four));
  MvProductId seven;
  seven.Set(7);
  table.GetProduct(seven)->deleted = true;  // a product marked deleted is still listed
  ASSERT_EQ(Order(table), (std::vector<std::uint32_t>{5, 2, 1, 3, 8, 6, 7, 9, 10}));
  std::vector<std::uint32_t> ids;
  for (const MvProductId& id : table.IdsInOrder()) ids.push_back(id.Data());
  // 4 was removed and is missing, while 7 is only marked and remains. The ids ascend although the
  // walk starts at 5.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
}

TEST_F(MvProductTableTest, ReplaceAndDelete) {
  MvProductTable table;
  const MvProductId id = table.AddProduct(new MvProduct);
  MvProductId missing;
  missing.Set(9);
  MvProduct stranger;
  EXPECT_FALSE(table.ReplaceProduct(missing, &stranger));
  EXPECT_TRUE(stranger.GetId().IsNull());
  // ReplaceProduct leaves the old product to the caller, so it is held here before the table loses
  // its pointer to it.
  std::unique_ptr<MvProduct> old(table.GetProduct(id));
  auto* fresh = new MvProduct;
  EXPECT_TRUE(table.ReplaceProduct(id, fresh));
  EXPECT_EQ(table.GetProduct(id), fresh);
  // Unlike RemoveProduct, this also deletes the product, so fresh must not be used afterwards. A
  // second call finds no entry and returns false.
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
  const MvProductId undrawn = other.AddProduct(WithHandle(""));
  other.AddProduct(WithHandle(""));
  MvProduct* drawn = WithHandle("2B");
  Connect(drawn, undrawn);
  other.AddProduct(drawn);

  ASSERT_TRUE(own.AddTable(&other, false));
  // The drawn duplicate is skipped; products not yet drawn are all taken.
  EXPECT_EQ(Handles(own), (std::multiset<std::string>{"", "", "", "1A", "2B"}));
  // Of the four products in the other table, "1A" is skipped and three are added, so the counter
  // goes from 2 to 5.
  EXPECT_EQ(own.GetLastId().Data(), 5u);
  const MvProduct* copy = FindByHandle(own, "2B");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, drawn);
  ASSERT_EQ(copy->connections.size(), 1);
  // Still the id of the other table, until the caller rebinds it.
  EXPECT_EQ(copy->connections.GetAt(0)->otherProductId, undrawn);

  // With true, handles are not compared: all four products are added, the duplicates too, and the
  // counter goes from 5 to 9.
  ASSERT_TRUE(own.AddTable(&other, true));
  EXPECT_EQ(Handles(own), (std::multiset<std::string>{"", "", "", "", "", "1A", "1A", "2B", "2B"}));
  EXPECT_EQ(own.GetLastId().Data(), 9u);
}

TEST_F(MvProductTableTest, ACopyThatCannotBeMadeWholeChangesNothing) {
  MvProductTable other;
  other.AddProduct(WithHandle("1A"));
  MvProduct* uncopyable = WithHandle("2B");
  // The loop appends one connection more than kMaxConnections, which makes cloning this product
  // fail. "1A" has the lower id and can be cloned, so a copy made piece by piece would leave it
  // behind in the target.
  for (int i = 0; i <= MvProduct::kMaxConnections; ++i) uncopyable->connections.Append(new MvProductConnection);
  other.AddProduct(uncopyable);
  MvProductTable table;
  MvProduct* held = WithHandle("3C");
  const MvProductId id = table.AddProduct(held);

  EXPECT_FALSE(table.Set(&other));
  EXPECT_EQ(table.GetProduct(id), held);
  EXPECT_EQ(Handles(table), (std::multiset<std::string>{"3C"}));
  // The counter is part of what must stay: a failed copy may not use up ids.
  EXPECT_EQ(table.GetLastId(), id);
  for (bool addAll : {false, true}) {
    EXPECT_FALSE(table.AddTable(&other, addAll)) << addAll;
    EXPECT_EQ(Handles(table), (std::multiset<std::string>{"3C"})) << addAll;
    EXPECT_EQ(table.GetLastId(), id) << addAll;
  }
  EXPECT_EQ(other.Clone(), nullptr);
  EXPECT_EQ(Handles(other), (std::multiset<std::string>{"1A", "2B"}));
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
  // A Set that emptied the target before reading the source would lose everything here.
  table.Set(&table);  // onto itself: nothing lost
  EXPECT_NE(table.GetProduct(id), nullptr);
}

// A sharing copy is Set's copy but for when its products are cloned: only those asked for
// to be changed, each once, as Set would have cloned it then.
TEST_F(MvProductTableTest, ASharingCopyClonesOnlyTheProductsAskedForToBeChanged) {
  // The source is declared before the tables that read its products and is therefore destroyed
  // after them.
  MvProductTable source;
  std::vector<MvProductId> ids;
  for (const char* text : {"1A", "2B", "3C", "4D", "5E", "6F", "7G"}) ids.push_back(source.AddProduct(WithHandle(text)));
  // Leaves a gap at id 3, so the copies must keep the ids given and cannot simply count again.
  source.DeleteProduct(ids[2]);
  source.GetProduct(ids[4])->deleted = true;
  MvProductTable copied;
  ASSERT_TRUE(copied.Set(&source));
  MvProductTable shared;
  // Share replaces the contents, so this product must not appear in the order compared below.
  shared.AddProduct(WithHandle("gone"));
  ASSERT_TRUE(shared.Share(&source));
  EXPECT_EQ(Order(shared), Order(copied));
  EXPECT_EQ(shared.GetLastId(), copied.GetLastId());
  // Reading and the read-only walk clone nothing.
  for (MvProductTableIterator it(&shared); !it.Done(); it.Next()) {
    // Equal pointers show that the sharing table hands out the source's own product, not a clone.
    EXPECT_EQ(it.ReadCurrentProduct(), source.ReadProduct(it.GetCurrent().id));
  }
  EXPECT_TRUE(shared.ReadProduct(ids[4])->deleted);
  // Asked for to be changed: a clone of its own, marks and id kept, the source's untouched.
  MvProduct* changed = shared.GetProduct(ids[4]);
  // From here on, reading id 5 gives the clone too, so a change made through the sharing table is
  // seen there and not in the source.
  ASSERT_NE(changed, nullptr);
  EXPECT_NE(changed, source.GetProduct(ids[4]));
  EXPECT_TRUE(changed->deleted);
  EXPECT_EQ(changed->GetId(), ids[4]);
  EXPECT_EQ(shared.GetProduct(ids[4]), changed) << "cloned once";
  EXPECT_EQ(shared.ReadProduct(ids[4]), changed);
  changed->handle.text = "changed";
  EXPECT_EQ(source.ReadProduct(ids[4])->handle.text, "5E");
  EXPECT_EQ(shared.ReadProduct(ids[0]), source.ReadProduct(ids[0])) << "the others still shared";
  // A shared product deleted or replaced here stays the source's.
  EXPECT_TRUE(shared.DeleteProduct(ids[0]));
  EXPECT_TRUE(shared.ReplaceProduct(ids[1], WithHandle("new")));
  EXPECT_EQ(Handles(source), (std::multiset<std::string>{"1A", "2B", "4D", "5E", "6F", "7G"}));
  // A copy of the sharing table is whole; detached, the table shares nothing more.
  MvProductTable again;
  // Set clones the products that the sharing table only borrows as well, so the new table depends
  // on neither of the other two.
  ASSERT_TRUE(again.Set(&shared));
  EXPECT_EQ(Handles(again), (std::multiset<std::string>{"new", "4D", "changed", "6F", "7G"}));
  EXPECT_NE(again.ReadProduct(ids[3]), source.ReadProduct(ids[3]));
  // Clones what is still borrowed, the products 4, 6 and 7; 2 was replaced and 5 cloned earlier.
  EXPECT_TRUE(shared.Detach());
  for (const MvProductId& id : {ids[3], ids[5], ids[6]}) EXPECT_NE(shared.ReadProduct(id), source.ReadProduct(id));
}

TEST_F(MvProductTableTest, ASharingCopyOfWhatCannotBeClonedChangesNothing) {
  MvProductTable other;
  other.AddProduct(WithHandle("1A"));
  MvProduct* uncopyable = WithHandle("2B");
  for (int i = 0; i <= MvProduct::kMaxConnections; ++i) uncopyable->connections.Append(new MvProductConnection);
  other.AddProduct(uncopyable);
  MvProductTable table;
  MvProduct* held = WithHandle("3C");
  const MvProductId id = table.AddProduct(held);
  // Cloning is put off, but the refusal is not: a product that could not be cloned later makes
  // Share fail now, with the table's own product still in place.
  EXPECT_FALSE(table.Share(&other));
  EXPECT_EQ(table.GetProduct(id), held);
  EXPECT_EQ(Handles(table), (std::multiset<std::string>{"3C"}));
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
  // Three stale ids for three cases: a handle in the table gets its product's id, an unknown
  // handle gets the null id but keeps its text, and an empty handle keeps the id 79, as there is
  // no text to search by.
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
  // The opposite direction, from id to text: the first connection follows its product's new handle
  // "3C". No product has the id 99, so "FF" is kept.
  table.UpdateHandles();
  EXPECT_EQ(a->connections.GetAt(0)->otherHandle.text, "3C");
  EXPECT_EQ(a->connections.GetAt(1)->otherHandle.text, "FF");
}

}  // namespace
