// The item of the balanced tree: one record held by value, compared by its key (the
// record's ==, < and > compare the key alone).
#pragma once

#include <utility>

template <class T>
class Comparable {
 public:
  Comparable() = default;
  explicit Comparable(T record) : record(std::move(record)) {}
  virtual ~Comparable() = default;

  // 0 when key equals the held record, -1 when it orders before it, +1 otherwise.
  int Compare(const T& key) const {
    if (key == record) return 0;
    return key < record ? -1 : 1;
  }

  const T& GetItem() const { return record; }
  T& GetItem() { return record; }

 private:
  T record;
};
