// Walks a snapshot of a balanced tree taken when the iterator is made, in pre-order (a
// node, then its lesser subtree, then its greater one): not in key order. Items inserted
// later are not visited; items removed later still are, from the copies of their
// records that the snapshot keeps (GetCurrentComp then points at a removed item, which
// callers must not use; they look the key up again instead). Copies of an iterator get
// their own snapshot at the same position.
#pragma once

#include <cstddef>
#include <vector>

#include "product/AvlTree.h"

template <class T>
class AvlTreeIterator {
 public:
  explicit AvlTreeIterator(const AvlTree<T>* tree) {
    if (tree) Collect(tree->GetRoot());
    done = snapshot.empty();
  }
  virtual ~AvlTreeIterator() = default;

  // Back to the first item of the same snapshot; answers Done().
  bool First() {
    current = 0;
    done = snapshot.empty();
    return done;
  }
  // Moves to the next item and answers true; at the last item sets done, stays there and
  // answers false.
  bool Next() {
    if (done) return false;
    if (current + 1 >= snapshot.size()) {
      done = true;
      return false;
    }
    ++current;
    return true;
  }
  bool Done() const { return done; }
  // A copy of the current record; a default record when the snapshot is empty.
  T GetCurrent() const { return snapshot.empty() ? T() : snapshot[current].record; }
  Comparable<T>* GetCurrentComp() const {
    return snapshot.empty() ? nullptr : snapshot[current].item;
  }

 private:
  struct Entry {
    T record;
    Comparable<T>* item;
  };

  void Collect(const AvlNode<T>* node) {
    if (!node) return;
    snapshot.push_back({node->GetItem()->GetItem(), node->GetItem()});
    Collect(node->GetSubtree(AvlNode<T>::kLesser));
    Collect(node->GetSubtree(AvlNode<T>::kGreater));
  }

  std::vector<Entry> snapshot;
  std::size_t current = 0;
  bool done = true;
};
