// A node of the balanced (AVL) tree and the tree algorithms, which work on a slot (the
// root field or a subtree field of a node) and report whether the height of the subtree
// in that slot changed.
//
// A node refers to its item without owning it; destroying a node destroys its subtrees
// but never an item.
#pragma once

#include <algorithm>
#include <cstdint>

#include "product/Comparable.h"

template <class T>
class AvlNode {
 public:
  enum Side { kLesser = 0, kGreater = 1 };

  explicit AvlNode(Comparable<T>* item) : item(item) {}
  AvlNode(const AvlNode&) = delete;
  AvlNode& operator=(const AvlNode&) = delete;
  virtual ~AvlNode() {
    delete subtree[kLesser];
    delete subtree[kGreater];
  }

  Comparable<T>* GetItem() const { return item; }
  AvlNode* GetSubtree(Side side) const { return subtree[side]; }
  // Height of the greater subtree minus that of the lesser: -1, 0 or +1 between
  // operations.
  int GetBalance() const { return balance; }

  // 1 + the larger height of the subtrees; an empty subtree counts 0.
  int Height() const {
    return 1 + std::max(HeightOf(subtree[kLesser]), HeightOf(subtree[kGreater]));
  }
  static int HeightOf(const AvlNode* node) { return node ? node->Height() : 0; }

  // Mode 0: the item's comparison with key. Mode -1: -1 when there is a lesser subtree
  // (walking down to the least item), else 0. Mode +1: +1 when there is a greater
  // subtree, else 0.
  int Compare(const T& key, int mode) const {
    switch (mode) {
      case 0: return item->Compare(key);
      case -1: return subtree[kLesser] ? -1 : 0;
      case 1: return subtree[kGreater] ? 1 : 0;
      default: return 0;
    }
  }

  // The item of key below node, or null.
  static Comparable<T>* Find(const T& key, AvlNode* node) {
    while (node) {
      const int cmp = node->Compare(key, 0);
      if (cmp == 0) return node->item;
      node = node->subtree[SideOf(cmp)];
    }
    return nullptr;
  }

  // Inserts item below slot. Answers null when inserted, or the item already holding
  // the key (the tree is then unchanged).
  static Comparable<T>* Insert(Comparable<T>* newItem, AvlNode*& slot, int& heightChange) {
    heightChange = 0;
    if (!slot) {
      slot = new AvlNode(newItem);
      heightChange = 1;
      return nullptr;
    }
    const int cmp = slot->Compare(newItem->GetItem(), 0);
    if (cmp == 0) return slot->item;
    int subChange = 0;
    if (Comparable<T>* present = Insert(newItem, slot->subtree[SideOf(cmp)], subChange)) {
      return present;
    }
    const int increase = cmp * subChange;
    slot->balance = static_cast<std::int16_t>(slot->balance + increase);
    if (increase != 0 && slot->balance != 0) heightChange = 1 - Rebalance(slot);
    return nullptr;
  }

  // Removes key (mode 0) or the least item (mode -1) below slot. Answers the removed
  // item, or null when the key is not there.
  static Comparable<T>* Remove(const T& key, AvlNode*& slot, int& heightChange, int mode = 0) {
    heightChange = 0;
    if (!slot) return nullptr;
    const int cmp = slot->Compare(key, mode);
    Comparable<T>* removed = nullptr;
    int decrease = 0;
    if (cmp != 0) {
      int subChange = 0;
      removed = Remove(key, slot->subtree[SideOf(cmp)], subChange, mode);
      if (!removed) return nullptr;
      decrease = cmp * subChange;
    } else {
      removed = slot->item;
      AvlNode* lesser = slot->subtree[kLesser];
      AvlNode* greater = slot->subtree[kGreater];
      if (!lesser || !greater) {
        slot->subtree[kLesser] = slot->subtree[kGreater] = nullptr;
        delete slot;
        slot = lesser ? lesser : greater;
        heightChange = 1;
        return removed;
      }
      // Two subtrees: the node stays and takes the next item in key order.
      int subChange = 0;
      slot->item = Remove(key, slot->subtree[kGreater], subChange, -1);
      decrease = subChange;
    }
    slot->balance = static_cast<std::int16_t>(slot->balance - decrease);
    if (decrease != 0) heightChange = slot->balance == 0 ? 1 : Rebalance(slot);
    return removed;
  }

 private:
  static Side SideOf(int cmp) { return cmp < 0 ? kLesser : kGreater; }
  static Side Other(Side side) { return side == kLesser ? kGreater : kLesser; }

  // Restores the balance of the node in slot after it reached -2 or +2. Answers 1 when
  // the subtree became lower.
  static int Rebalance(AvlNode*& slot) {
    if (slot->balance < -1) {
      return slot->subtree[kLesser]->balance == 1 ? RotateDouble(slot, kGreater)
                                                  : RotateSingle(slot, kGreater);
    }
    if (slot->balance > 1) {
      return slot->subtree[kGreater]->balance == -1 ? RotateDouble(slot, kLesser)
                                                    : RotateSingle(slot, kLesser);
    }
    return 0;
  }

  // Turns the node in slot toward side d: its other child becomes the node of the slot.
  static int RotateSingle(AvlNode*& slot, Side d) {
    const Side o = Other(d);
    AvlNode* n = slot;
    AvlNode* m = n->subtree[o];
    const int lowered = m->balance != 0 ? 1 : 0;
    slot = m;
    n->subtree[o] = m->subtree[d];
    m->subtree[d] = n;
    m->balance = static_cast<std::int16_t>(m->balance + (d == kLesser ? -1 : 1));
    n->balance = static_cast<std::int16_t>(-m->balance);
    return lowered;
  }

  // Turns the node in slot toward d in two steps: the inner grandchild rises to the slot.
  static int RotateDouble(AvlNode*& slot, Side d) {
    const Side o = Other(d);
    AvlNode* n = slot;
    AvlNode* m = n->subtree[o];
    AvlNode* g = m->subtree[d];
    slot = g;
    n->subtree[o] = g->subtree[d];
    g->subtree[d] = n;
    m->subtree[d] = g->subtree[o];
    g->subtree[o] = m;
    const int b = g->balance;
    g->subtree[kLesser]->balance = static_cast<std::int16_t>(-std::max(b, 0));
    g->subtree[kGreater]->balance = static_cast<std::int16_t>(-std::min(b, 0));
    g->balance = 0;
    return 1;
  }

  Comparable<T>* item;
  AvlNode* subtree[2] = {nullptr, nullptr};
  std::int16_t balance = 0;
};
