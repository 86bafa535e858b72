// A table of (key, value) entries in ascending key order held in one array: the look-ups
// and the walk of std::map (unique keys) or std::multimap (equal keys side by side in
// the order they were added), without a node per entry.
//
// A table is filled in bulk by Append, which only adds at the end, followed by one
// FinishAppending that puts the entries in order with a stable sort (kept as they are
// when they came in order, as a file written from a table does) and, for unique keys,
// keeps of each key the first entry (as emplace does) or the value of the last (as
// insert_or_assign does). Until then look-ups are not valid. The other insertions find
// their place and shift the entries after it: fine for the few entries added after a
// bulk fill, slow for many.
//
// Unlike a tree, an insertion moves the entries after it: pointers, references and
// iterators into the table are valid only until the next insertion or FinishAppending.
// Keys must not be changed through an iterator.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

template <class Key, class T, bool kMultiKeys>
class MvSortedTable {
 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = std::pair<Key, T>;
  using size_type = std::size_t;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // For unique keys, which entry of a key FinishAppending keeps.
  enum class Repeated { eKeepFirst, eKeepLastValue };

  MvSortedTable() = default;
  MvSortedTable(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) emplace(entry.first, entry.second);
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  size_type size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() {
    entries.clear();
    appendedInOrder = true;
  }
  void reserve(size_type count) { entries.reserve(count); }

  // --- Bulk fill.
  // Adds the entry at the end; the table is out of order until FinishAppending.
  template <class K, class... Args>
  void Append(K&& key, Args&&... args) {
    if (appendedInOrder && !entries.empty()) {
      const Key& last = entries.back().first;
      appendedInOrder = kMultiKeys ? !(key < last) : last < key;
    }
    entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                         std::forward_as_tuple(std::forward<Args>(args)...));
  }
  // Puts the appended entries in key order, equal keys in the order they were added, and
  // for unique keys leaves one entry a key (see Repeated).
  void FinishAppending(Repeated repeated = Repeated::eKeepFirst) {
    if (appendedInOrder) return;
    appendedInOrder = true;
    std::stable_sort(entries.begin(), entries.end(), KeyLess());
    if constexpr (!kMultiKeys) {
      auto kept = entries.begin();
      for (auto next = entries.begin(); next != entries.end();) {
        auto run = next + 1;
        while (run != entries.end() && !(next->first < run->first)) ++run;
        if (repeated == Repeated::eKeepLastValue && run - next > 1) next->second = std::move((run - 1)->second);
        if (kept != next) *kept = std::move(*next);
        ++kept;
        next = run;
      }
      entries.erase(kept, entries.end());
    }
  }

  // --- Look-ups (in a finished table).
  iterator lower_bound(const Key& key) { return std::lower_bound(begin(), end(), key, KeyLess()); }
  const_iterator lower_bound(const Key& key) const { return std::lower_bound(begin(), end(), key, KeyLess()); }
  iterator upper_bound(const Key& key) { return std::upper_bound(begin(), end(), key, KeyLess()); }
  const_iterator upper_bound(const Key& key) const { return std::upper_bound(begin(), end(), key, KeyLess()); }
  std::pair<iterator, iterator> equal_range(const Key& key) {
    return std::equal_range(begin(), end(), key, KeyLess());
  }
  std::pair<const_iterator, const_iterator> equal_range(const Key& key) const {
    return std::equal_range(begin(), end(), key, KeyLess());
  }
  iterator find(const Key& key) {
    const iterator found = lower_bound(key);
    return found != end() && !(key < found->first) ? found : end();
  }
  const_iterator find(const Key& key) const {
    const const_iterator found = lower_bound(key);
    return found != end() && !(key < found->first) ? found : end();
  }
  bool contains(const Key& key) const { return find(key) != end(); }
  size_type count(const Key& key) const {
    const auto [first, last] = equal_range(key);
    return static_cast<size_type>(last - first);
  }
  T& at(const Key& key) {
    const iterator found = find(key);
    if (found == end()) throw std::out_of_range("MvSortedTable::at");
    return found->second;
  }
  const T& at(const Key& key) const {
    const const_iterator found = find(key);
    if (found == end()) throw std::out_of_range("MvSortedTable::at");
    return found->second;
  }

  // --- Insertions in place, as std::map and std::multimap do them.
  // Unique keys: the entry unless the key is there; the key's entry and whether it was
  // added. Equal keys: the entry after the key's last one, and where it went.
  template <class K, class... Args>
  auto emplace(K&& key, Args&&... args) {
    if constexpr (kMultiKeys) {
      const iterator place = upper_bound(key);
      return entries.emplace(place, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                             std::forward_as_tuple(std::forward<Args>(args)...));
    } else {
      return try_emplace(std::forward<K>(key), std::forward<Args>(args)...);
    }
  }
  template <class K, class... Args>
  std::pair<iterator, bool> try_emplace(K&& key, Args&&... args)
    requires(!kMultiKeys)
  {
    const iterator place = lower_bound(key);
    if (place != end() && !(key < place->first)) return {place, false};
    return {entries.emplace(place, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                            std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }
  template <class K, class V>
  std::pair<iterator, bool> insert_or_assign(K&& key, V&& value)
    requires(!kMultiKeys)
  {
    auto [place, added] = try_emplace(std::forward<K>(key), std::forward<V>(value));
    if (!added) place->second = std::forward<V>(value);
    return {place, added};
  }
  T& operator[](const Key& key)
    requires(!kMultiKeys)
  {
    return try_emplace(key).first->second;
  }

  // Removes the entry (the entries of the key); the entry after it (how many went).
  iterator erase(const_iterator entry) { return entries.erase(entry); }
  size_type erase(const Key& key) {
    const auto [first, last] = equal_range(key);
    const auto removed = static_cast<size_type>(last - first);
    entries.erase(first, last);
    return removed;
  }

  bool operator==(const MvSortedTable& other) const { return entries == other.entries; }

 private:
  struct KeyLess {
    bool operator()(const value_type& entry, const Key& key) const { return entry.first < key; }
    bool operator()(const Key& key, const value_type& entry) const { return key < entry.first; }
    bool operator()(const value_type& a, const value_type& b) const { return a.first < b.first; }
  };

  std::vector<value_type> entries;
  // Whether every entry appended since the table was last in order came after the one
  // before it (unique keys: strictly).
  bool appendedInOrder = true;
};

// The two kinds, named after the standard containers they stand in for.
template <class Key, class T>
using MvSortedMap = MvSortedTable<Key, T, false>;
template <class Key, class T>
using MvSortedMultimap = MvSortedTable<Key, T, true>;
