// The host's growable array: a thin wrapper over std::vector with the host's member
// names (length, append, at, contains, find, removeAt).
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int reserve) { items_.reserve(static_cast<size_t>(reserve)); }

  int length() const { return static_cast<int>(items_.size()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return items_.empty(); }
  // Index of the appended element.
  int append(const T& value) {
    items_.push_back(value);
    return length() - 1;
  }
  T& at(int i) { return items_.at(static_cast<size_t>(i)); }
  const T& at(int i) const { return items_.at(static_cast<size_t>(i)); }
  T& operator[](int i) { return at(i); }
  const T& operator[](int i) const { return at(i); }
  bool contains(const T& value) const { return std::find(items_.begin(), items_.end(), value) != items_.end(); }
  // Index of the first element equal to value, or -1.
  int find(const T& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  AcArray& removeAt(int i) {
    items_.erase(items_.begin() + i);
    return *this;
  }
  AcArray& removeAll() {
    items_.clear();
    return *this;
  }
  AcArray& setLogicalLength(int n) {
    items_.resize(static_cast<size_t>(n));
    return *this;
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

using AcDbVoidPtrArray = AcArray<void*>;
using AcDbIntArray = AcArray<int>;
