// The identity of a product within one product table: ids are given out from 1, 0 is
// the null id. Only the table that gave an id out knows what it means.
#pragma once

#include <compare>
#include <cstdint>

class MvProductTable;

class MvProductId {
 public:
  MvProductId() = default;

  std::uint32_t Data() const { return value; }
  void Set(std::uint32_t newValue) { value = newValue; }
  MvProductId& Set(const MvProductId& other) {
    value = other.value;
    return *this;
  }
  void Reset() { value = 0; }
  bool IsNull() const { return value == 0; }

  friend bool operator==(const MvProductId&, const MvProductId&) = default;
  friend auto operator<=>(const MvProductId&, const MvProductId&) = default;

 private:
  // Only the table gives out ids, each the one after the last.
  friend class MvProductTable;
  void Increment() { ++value; }

  std::uint32_t value = 0;
};
