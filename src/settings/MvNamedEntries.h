// The look-up and removal rules shared by the piping lists: entries are found by exact
// (byte-wise) comparison, the first match in list order counts, an empty key never
// matches, and erasing keeps the order of the rest.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace MvNamedEntries {

// The first entry the predicate accepts, or null.
template <typename Entry, typename Match>
Entry* FindFirst(std::vector<Entry>& entries, Match match) {
  const auto found = std::find_if(entries.begin(), entries.end(), match);
  return found == entries.end() ? nullptr : &*found;
}

// Erases the first entry the predicate accepts; false when there is none.
template <typename Entry, typename Match>
bool EraseFirst(std::vector<Entry>& entries, Match match) {
  const auto found = std::find_if(entries.begin(), entries.end(), match);
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

// Erases the entry at the index; false for a negative index or one at or past the end.
template <typename Entry>
bool EraseAt(std::vector<Entry>& entries, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return false;
  entries.erase(entries.begin() + index);
  return true;
}

// A predicate for entries whose `name` is exactly the given one.
inline auto NameIs(const std::string& name) {
  return [&name](const auto& entry) { return entry.name == name; };
}

}  // namespace MvNamedEntries
