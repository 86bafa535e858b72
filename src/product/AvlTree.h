// The program's own balanced search tree of records ordered by key (the product table
// and the handle and id maps are built on it). Insertion refuses a key already present.
//
// The tree owns its nodes but not its items: whoever inserts an item frees it after
// removing it, or before destroying the tree. Not copyable.
#pragma once

#include "product/AvlNode.h"

template <class T>
class AvlTree {
 public:
  AvlTree() = default;
  AvlTree(const AvlTree&) = delete;
  AvlTree& operator=(const AvlTree&) = delete;
  virtual ~AvlTree() { delete root; }

  // The item holding key, or null.
  Comparable<T>* Find(const T& key) const { return AvlNode<T>::Find(key, root); }
  // Null when item was inserted; the item already holding its key otherwise.
  Comparable<T>* Insert(Comparable<T>* item) {
    int heightChange = 0;
    return AvlNode<T>::Insert(item, root, heightChange);
  }
  // The removed item (now the caller's to free), or null when the key is not there.
  Comparable<T>* Remove(const T& key) {
    int heightChange = 0;
    return AvlNode<T>::Remove(key, root, heightChange);
  }
  // Destroys every node (never an item) and leaves the tree empty.
  void Clear() {
    delete root;
    root = nullptr;
  }
  // 0 for an empty tree.
  int Height() const { return AvlNode<T>::HeightOf(root); }
  bool IsEmpty() const { return root == nullptr; }
  AvlNode<T>* GetRoot() const { return root; }

 private:
  AvlNode<T>* root = nullptr;
};
