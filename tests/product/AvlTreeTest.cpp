/*
 * Exercises an AVL tree of integers through its pre-order iterator, whose output shows the shape
 * of the tree and not just its keys. Items are allocated and freed by a small wrapper, since the
 * tree hands refused and removed items back to its caller. Fixed key sequences pin down the
 * rotations, and a long random run is compared with a std::set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "product/AvlTreeIterator.h"

namespace {

using Tree = AvlTree<int>;

// Owns the items it puts into a tree, as the tree's containers do.
class OwningTree {
 public:
  ~OwningTree() {
    // The items go first, while the tree can still be walked; the tree member itself is destroyed
    // only after this body.
    AvlTreeIterator<int> it(&tree);
    for (bool more = !it.Done(); more; more = it.Next()) delete it.GetCurrentComp();
  }
  bool Insert(int key) {
    auto* item = new Comparable<int>(key);
    // Insert answers null on success and the item already holding the key otherwise, so the
    // refused new item has to be freed here.
    if (tree.Insert(item)) {
      delete item;
      return false;
    }
    return true;
  }
  bool Remove(int key) {
    // Gives back the item taken out, or null for a missing key, which delete accepts.
    Comparable<int>* removed = tree.Remove(key);
    delete removed;
    return removed != nullptr;
  }
  std::vector<int> PreOrder() const {
    std::vector<int> keys;
    AvlTreeIterator<int> it(&tree);
    for (bool more = !it.Done(); more; more = it.Next()) keys.push_back(it.GetCurrent());
    return keys;
  }
  Tree tree;
};

// Checks the stored balances and the AVL bound; answers the height.
int CheckBalanced(const AvlNode<int>* node) {
  if (!node) return 0;
  const int lesser = CheckBalanced(node->GetSubtree(AvlNode<int>::kLesser));
  const int greater = CheckBalanced(node->GetSubtree(AvlNode<int>::kGreater));
  // The stored balance is the greater height minus the lesser one, so a node with only a greater
  // child has 1.
  EXPECT_EQ(node->GetBalance(), greater - lesser);
  EXPECT_LE(std::abs(greater - lesser), 1);
  return 1 + std::max(lesser, greater);
}


TEST(AvlTreeTest, AscendingKeysVisitInPreOrder) {
  OwningTree seven;
  for (int i = 1; i <= 7; ++i) seven.Insert(i);
  EXPECT_EQ(seven.PreOrder(), (std::vector<int>{4, 2, 1, 3, 6, 5, 7}));
  EXPECT_EQ(seven.tree.Height(), 3);

  OwningTree ten;
  for (int i = 1; i <= 10; ++i) ten.Insert(i);
  EXPECT_EQ(ten.PreOrder(), (std::vector<int>{4, 2, 1, 3, 8, 6, 5, 7, 9, 10}));
  EXPECT_EQ(ten.tree.Height(), 4);
  EXPECT_TRUE(ten.Remove(4));
  // The removed root 4 is replaced by its successor 5, the smallest key on the greater side, which
  // leaves 6 with only 7 below it.
  EXPECT_EQ(ten.PreOrder(), (std::vector<int>{5, 2, 1, 3, 8, 6, 7, 9, 10}));
  CheckBalanced(ten.tree.GetRoot());
}

TEST(AvlTreeTest, APresentKeyIsRefusedAndAMissingOneNotRemoved) {
  OwningTree tree;
  for (int i = 1; i <= 7; ++i) tree.Insert(i);
  Comparable<int> again(3);
  EXPECT_EQ(tree.tree.Insert(&again), tree.tree.Find(3));
  EXPECT_FALSE(tree.Remove(42));
  EXPECT_EQ(tree.PreOrder(), (std::vector<int>{4, 2, 1, 3, 6, 5, 7}));
  EXPECT_EQ(tree.tree.Height(), 3);
  EXPECT_EQ(tree.tree.Find(8), nullptr);
}

TEST(AvlTreeTest, AnIteratorWalksTheSnapshotItWasMadeWith) {
  AvlTreeIterator<int> empty(nullptr);
  EXPECT_TRUE(empty.Done());
  EXPECT_TRUE(empty.First());

  OwningTree tree;
  for (int i = 1; i <= 3; ++i) tree.Insert(i);
  AvlTreeIterator<int> it(&tree.tree);
  tree.Insert(4);
  tree.Remove(1);
  std::vector<int> seen;
  // First answers true when there is nothing to visit, while Next answers true when there is
  // another item, hence the negation.
  for (bool more = !it.First(); more; more = it.Next()) seen.push_back(it.GetCurrent());
  // Key 4 came and key 1 went after the iterator was made, and neither change is visible to it.
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(it.Done());
  EXPECT_EQ(it.GetCurrent(), 3);  // stays at the last item
  AvlTreeIterator<int> copy = it;
  EXPECT_FALSE(copy.First());
  EXPECT_EQ(copy.GetCurrent(), 2);
}

TEST(AvlTreeTest, RandomInsertsAndRemovesMatchASetAndStayBalanced) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> key(0, 400);
  OwningTree tree;
  std::set<int> reference;
  for (int step = 0; step < 6000; ++step) {
    const int k = key(random);
    // About one step in three removes. With only 401 possible keys over 6000 steps, duplicate
    // inserts and removals of missing keys both occur often.
    if (random() % 3 == 0) {
      EXPECT_EQ(tree.Remove(k), reference.erase(k) == 1);
    } else {
      EXPECT_EQ(tree.Insert(k), reference.insert(k).second);
    }
    if (step % 500 == 0) CheckBalanced(tree.tree.GetRoot());
  }
  CheckBalanced(tree.tree.GetRoot());
  std::vector<int> keys = tree.PreOrder();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, std::vector<int>(reference.begin(), reference.end()));
  for (int k : reference) EXPECT_NE(tree.tree.Find(k), nullptr);
}

}  // namespace
