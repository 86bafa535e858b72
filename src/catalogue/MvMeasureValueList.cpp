#include "catalogue/MvMeasureValueList.h"

#include <cmath>
#include <iterator>

namespace {
// Values this close to a request match it.
constexpr double kEqualValue = 1e-10;
// Every entry lies less than the tolerance from its run's key, so a value's equals, and
// any entry of exactly a value, sit in runs keyed less than this from it.
constexpr double kRunReach = 2e-8;
}  // namespace

template <class RunMap>
auto MvMeasureValueList::RunOf(RunMap& keyed, double value) -> decltype(keyed.begin()) {
  const auto above = keyed.lower_bound(value);
  if (above != keyed.begin() && value - std::prev(above)->first < kTolerance) return std::prev(above);
  if (above != keyed.end() && above->first - value < kTolerance) return above;
  return keyed.end();
}

void MvMeasureValueList::add(double value, const std::string& dimensionId) {
  // A run's key is the value of its first entry; runs never change their key.
  const auto run = RunOf(runs, value);
  if (run != runs.end())
    run->second.push_back(Entry{value, dimensionId});
  else
    runs.emplace(value, Run{Entry{value, dimensionId}});
  ++entries;
}

std::size_t MvMeasureValueList::count(double value) const {
  const auto run = RunOf(runs, value);
  return run != runs.end() ? run->second.size() : 0;
}

const MvMeasureValueList::Entry* MvMeasureValueList::front() const {
  return runs.empty() ? nullptr : &runs.begin()->second.front();
}

bool MvMeasureValueList::FirstNotBelow(double value, Runs::const_iterator& run, std::size_t& index) const {
  // Runs keyed further below hold only values below the request; the first run keyed at
  // or above it holds none, so the walk ends there at the latest.
  for (run = runs.lower_bound(value - kRunReach); run != runs.end(); ++run) {
    for (index = 0; index < run->second.size(); ++index)
      if (!Below(run->second[index].value, value)) return true;
  }
  return false;
}

void MvMeasureValueList::AppendLargest(std::vector<std::string>& ids) const {
  // The largest value lies in the last run or in one keyed just below it; so does every
  // entry of exactly that value.
  const double lastKey = runs.rbegin()->first;
  double largest = lastKey;
  for (auto run = runs.rbegin(); run != runs.rend() && run->first >= lastKey - kRunReach; ++run)
    for (const Entry& entry : run->second) largest = std::fmax(largest, entry.value);
  for (auto run = runs.rbegin(); run != runs.rend() && run->first >= lastKey - kRunReach; ++run)
    for (auto entry = run->second.rbegin(); entry != run->second.rend(); ++entry)
      if (entry->value == largest) ids.push_back(entry->dimensionId);
}

void MvMeasureValueList::findCodes(double value, bool exact, std::vector<std::string>& ids) const {
  const std::size_t before = ids.size();
  for (auto run = runs.lower_bound(value - kRunReach); run != runs.end() && run->first <= value + kRunReach; ++run)
    for (const Entry& entry : run->second)
      if (std::fabs(entry.value - value) <= kEqualValue) ids.push_back(entry.dimensionId);
  if (ids.size() != before || exact || runs.empty()) return;

  Runs::const_iterator run;
  std::size_t index = 0;
  if (!FirstNotBelow(value, run, index)) {
    AppendLargest(ids);
    return;
  }
  const double found = run->second[index].value;
  for (; run != runs.end() && run->first <= found + kRunReach; ++run, index = 0)
    for (; index < run->second.size(); ++index)
      if (run->second[index].value == found) ids.push_back(run->second[index].dimensionId);
}

const MvMeasureValueList::Entry* MvMeasureValueList::findNextLarger(double value) const {
  // A larger value lies above the request by the tolerance, so its run is keyed above the
  // request; a run keyed more than the tolerance above the best so far holds no smaller one.
  const Entry* best = nullptr;
  for (auto run = runs.lower_bound(value); run != runs.end(); ++run) {
    if (best != nullptr && run->first - kTolerance > best->value) break;
    for (const Entry& entry : run->second)
      if (Below(value, entry.value) && (best == nullptr || entry.value < best->value)) best = &entry;
  }
  return best;
}
