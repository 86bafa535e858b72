/*
 * Keeps measure values in two forms: per measure, a list ordered by value for searching, and per
 * pair of id and measure, the value itself. Adding a value fills both. A first search runs over a
 * measure's whole list; narrowing builds a smaller list from the ids already found and searches it
 * by the same rule.
 */
#include "catalogue/MvSelectorMeasureIndex.h"

#include <cmath>

namespace {
constexpr double kEqualValue = 1e-10;
}  // namespace

void MvSelectorMeasureIndex::addValue(const std::string& measure, double value, const std::string& dimensionId) {
  measureValues[measure].emplace(value, dimensionId);
  codeValues.emplace(std::make_pair(dimensionId, measure), value);
}

bool MvSelectorMeasureIndex::hasMeasure(const std::string& measure) const { return measureValues.count(measure) != 0; }

void MvSelectorMeasureIndex::findCodes(const std::string& measure, double value, bool exact,
                                       std::vector<std::string>& ids) const {
  // An unknown measure adds nothing to ids.
  const auto list = measureValues.find(measure);
  if (list != measureValues.end()) findCodesByValue(list->second, value, exact, ids);
}

void MvSelectorMeasureIndex::narrowCodes(const std::string& measure, double value, bool exact,
                                         std::vector<std::string>& ids) const {
  ValueList candidates;
  for (const std::string& id : ids) {
    const auto found = codeValues.find(std::make_pair(id, measure));
    if (found != codeValues.end()) candidates.emplace(found->second, id);
  }
  // The candidates hold copies, so ids can be emptied here; an id without this measure is dropped.
  ids.clear();
  findCodesByValue(candidates, value, exact, ids);
}

void MvSelectorMeasureIndex::findCodesByValue(const ValueList& list, double value, bool exact,
                                              std::vector<std::string>& ids) {
  // The caller's ids may already hold entries, so a hit shows as growth.
  const size_t before = ids.size();
  const auto [first, last] = list.equal_range(value);
  for (auto it = first; it != last; ++it) {
    if (std::fabs(it->first - value) <= kEqualValue) ids.push_back(it->second);
  }
  if (ids.size() != before || exact || list.empty()) return;
  // With values 100 and 200, 150 yields the ids of 200, and so does 300, through the fallback to
  // the largest.
  const auto larger = list.lower_bound(value);
  if (larger != list.end()) {
    for (auto it = larger; it != list.end() && it->first == larger->first; ++it) ids.push_back(it->second);
    return;
  }
  const double largest = list.rbegin()->first;
  for (auto it = list.rbegin(); it != list.rend() && it->first == largest; ++it) ids.push_back(it->second);
}
