/*
 * Stores each value under its measure, to search by size, and under its dimension id, to test
 * sizes already found. A search over several measures calls findCodes once and then narrowCodes
 * for each further measure; both end in the same value search. The near search and the listing
 * read the same lists without changing them.
 */
#include "selector/MvSelectorMeasureIndex.h"

#include <iostream>
#include <locale>

namespace {
// A larger size further off than this is no neighbour of the request.
constexpr double kNextLargerReach = 100000.0;

// Makes a stream write numbers in the C locale while it lives.
class ClassicLocale {
 public:
  // imbue returns the locale it replaces, which is what the destructor puts back.
  explicit ClassicLocale(std::ostream& stream) : stream(stream), saved(stream.imbue(std::locale::classic())) {}
  ~ClassicLocale() { stream.imbue(saved); }
  ClassicLocale(const ClassicLocale&) = delete;
  ClassicLocale& operator=(const ClassicLocale&) = delete;

 private:
  std::ostream& stream;
  std::locale saved;
};
}  // namespace

void MvSelectorMeasureIndex::addValue(const std::string& measure, double value, const std::string& dimensionId) {
  measureValues[measure].add(value, dimensionId);
  codeValues.emplace(std::make_pair(dimensionId, measure), value);
}

bool MvSelectorMeasureIndex::hasMeasure(const std::string& measure) const { return measureValues.count(measure) != 0; }

void MvSelectorMeasureIndex::findCodes(const std::string& measure, double value, bool exact,
                                       std::vector<std::string>& ids) const {
  const auto list = measureValues.find(measure);
  if (list != measureValues.end()) findCodesByValue(list->second, value, exact, ids);
}

void MvSelectorMeasureIndex::narrowCodes(const std::string& measure, double value, bool exact,
                                         std::vector<std::string>& ids) const {
  // Builds a small list from the ids in their present order, so equal sizes keep their rank.
  ValueList candidates;
  for (const std::string& id : ids) {
    const auto found = codeValues.find(std::pair<std::string_view, std::string_view>(id, measure));
    if (found != codeValues.end()) candidates.add(found->second, id);
  }
  // Cleared only after the candidates are collected, because the value search appends.
  ids.clear();
  findCodesByValue(candidates, value, exact, ids);
}

void MvSelectorMeasureIndex::findCodesByValue(const ValueList& list, double value, bool exact,
                                              std::vector<std::string>& ids) {
  list.findCodes(value, exact, ids);
}

void MvSelectorMeasureIndex::findNextLargerCode(const std::string& measure, double value,
                                                std::vector<std::string>& ids) const {
  const auto list = measureValues.find(measure);
  if (list == measureValues.end()) return;
  const ValueList::Entry* larger = list->second.findNextLarger(value);
  // For a request of 200 a next value of 250 is 50 away and is taken; a distance of exactly 100000
  // is not.
  if (larger != nullptr && larger->value - value < kNextLargerReach) ids.push_back(larger->dimensionId);
}

void MvSelectorMeasureIndex::dump() const {
  // Both guards live to the end of the function, so the streams get their locales back after the
  // listing.
  const ClassicLocale errors(std::cerr);
  const ClassicLocale output(std::cout);
  for (const auto& [measure, list] : measureValues) {
    std::cerr << "Key: " << measure << " Content\n";
    for (const auto& [key, run] : list.GetRuns())
      for (const ValueList::Entry& entry : run) std::cout << "\t\t" << entry.value << "  " << entry.dimensionId;
  }
}
