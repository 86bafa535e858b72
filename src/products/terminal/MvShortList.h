// A short list held in place, so that a terminal class hands out its record fields, grips
// and the like by value without allocating: made from its items in braces, at most N of
// them (more do not compile), and grown by Append up to N.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>

template <class T, std::size_t N>
class MvShortList {
 public:
  template <class... Items>
    requires(sizeof...(Items) <= N && (std::convertible_to<Items, T> && ...))
  MvShortList(Items&&... list) : items{T(std::forward<Items>(list))...}, count(sizeof...(Items)) {}

  // Adds the item at the end; a full list is a fault of the class that fills it.
  void Append(const T& item) {
    if (count == N) throw std::length_error("MvShortList is full");
    items[count++] = item;
  }

  operator std::span<const T>() const { return {items.data(), count}; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }
  std::size_t size() const { return count; }

 private:
  std::array<T, N> items;
  std::size_t count;
};
