// The values one measure has among the sizes of an index, each with its size's
// dimension id, and the value search over them.
//
// Values closer than 1e-8 count as one size. That tolerance is no order a sorted
// container may use (100, 100 + 0.6e-8 and 100 + 1.2e-8: each equals its neighbour, the
// ends differ), so the list keeps runs: a run is keyed by the value that started it, and
// a value less than 1e-8 from a run's key joins that run (the lower one when two
// qualify), keeping its own value and its place in the order of adding. Runs are kept in
// key order; run keys lie at least 1e-8 apart. The list order is the runs in key order,
// each run's entries in the order they were added, which decides which of several equal
// sizes is offered first. The search compares the entries' own values.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class MvMeasureValueList {
 public:
  struct Entry {
    double value;
    std::string dimensionId;
  };
  using Run = std::vector<Entry>;
  using Runs = std::map<double, Run>;  // run key -> entries in the order added

  // Adds (value -> dimension id), also when the same pair is there.
  void add(double value, const std::string& dimensionId);
  bool empty() const { return runs.empty(); }
  std::size_t size() const { return entries; }
  // The number of entries of the run that a value of this size joins; 0 when it would
  // start a run of its own.
  std::size_t count(double value) const;
  // The first entry in list order; null for an empty list.
  const Entry* front() const;
  const Runs& GetRuns() const { return runs; }

  // The value search: appends the dimension ids whose values equal value within 1e-10,
  // in list order. When there are none and the search is not exact: those of the first
  // entry not below value by 1e-8 or more and of the later entries with exactly its
  // value; when every value lies below, those of the largest value, walking the list
  // backwards. An empty list appends nothing.
  void findCodes(double value, bool exact, std::vector<std::string>& ids) const;
  // The entry of the smallest value greater than value by 1e-8 or more (the first of
  // equal ones in list order); null when there is none.
  const Entry* findNextLarger(double value) const;

  // True when a lies below b by 1e-8 or more: the tolerance of the list's order, as a
  // test between two values (never as the order of a container).
  static bool Below(double a, double b) { return b > a && b - a >= kTolerance; }

 private:
  static constexpr double kTolerance = 1e-8;
  // The run of runs that a value joins; end() when it starts one.
  template <class RunMap>
  static auto RunOf(RunMap& keyed, double value) -> decltype(keyed.begin());
  // The first entry not below value, with its run; false when every value lies below.
  bool FirstNotBelow(double value, Runs::const_iterator& run, std::size_t& index) const;
  void AppendLargest(std::vector<std::string>& ids) const;

  Runs runs;
  std::size_t entries = 0;
};
