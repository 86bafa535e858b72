// The value list of the selection index: its runs of values closer than 1e-8, the value
// search and the next larger size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/MvMeasureValueList.h"
#include "selector/MvSelectorJointGroup.h"

namespace {

using Ids = std::vector<std::string>;

MvSelectorMeasureIndex IndexOf(std::initializer_list<std::pair<double, const char*>> sizes) {
  MvSelectorMeasureIndex index;
  for (const auto& [value, id] : sizes) index.addValue("diameter", value, id);
  return index;
}

// The list order: every entry's id, runs in key order.
Ids ListOrder(const MvMeasureValueList& list) {
  Ids ids;
  for (const auto& [key, run] : list.GetRuns())
    for (const auto& entry : run) ids.push_back(entry.dimensionId);
  return ids;
}

TEST(MvMeasureValueList, RunsAreKeyedByTheirFirstValue) {
  struct Case {
    std::vector<double> values;  // added in this order, ids V0, V1, ...
    std::vector<Ids> runs;       // in key order
  };
  const Case cases[] = {
      {{100.0, 100.000000001}, {{"V0", "V1"}}},
      {{100.0, 100.00001}, {{"V0"}, {"V1"}}},
      // The third value is 1.2e-8 from the run's key: a run of its own, after it.
      {{100.0, 100 + 0.6e-8, 100 + 1.2e-8}, {{"V0", "V1"}, {"V2"}}},
      // 100 + 0.6e-8 lies within 1e-8 of both keys and joins the lower run.
      {{100.0, 100 + 1.2e-8, 100 + 0.6e-8}, {{"V0", "V2"}, {"V1"}}},
      // A run keeps the order of adding, not of value.
      {{100 + 0.5e-8, 100.0, 100 + 0.2e-8}, {{"V0", "V1", "V2"}}},
  };
  for (const Case& c : cases) {
    MvMeasureValueList list;
    for (std::size_t i = 0; i < c.values.size(); ++i) list.add(c.values[i], "V" + std::to_string(i));
    std::vector<Ids> runs;
    for (const auto& [key, run] : list.GetRuns()) {
      runs.emplace_back();
      for (const auto& entry : run) runs.back().push_back(entry.dimensionId);
      EXPECT_EQ(key, run.front().value);
    }
    EXPECT_EQ(runs, c.runs) << c.values.back();
    EXPECT_EQ(list.size(), c.values.size());
  }
}

// Random values, many closer than the tolerance, against a plain model of the rule: the
// runs, their members in order and the order between runs must all match, and entries
// ordered by their run form a strict weak order in which every value lies less than
// 1e-8 from its run's key.
TEST(MvMeasureValueList, RandomValuesFormTheRunsTheRuleNames) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> step(0, 40);
  for (int round = 0; round < 50; ++round) {
    struct ModelRun {
      double key;
      Ids ids;
    };
    std::vector<ModelRun> model;
    MvMeasureValueList list;
    for (int i = 0; i < 60; ++i) {
      const double value = 100.0 + step(random) * 0.25e-8;
      const std::string id = "V" + std::to_string(i);
      list.add(value, id);
      ModelRun* join = nullptr;
      for (ModelRun& run : model)
        if (std::fabs(value - run.key) < 1e-8 && (join == nullptr || run.key < join->key)) join = &run;
      if (join != nullptr)
        join->ids.push_back(id);
      else
        model.push_back({value, {id}});
    }
    std::sort(model.begin(), model.end(), [](const ModelRun& a, const ModelRun& b) { return a.key < b.key; });
    ASSERT_EQ(list.GetRuns().size(), model.size()) << round;
    auto run = list.GetRuns().begin();
    for (const ModelRun& expected : model) {
      EXPECT_EQ(run->first, expected.key);
      Ids ids;
      for (const auto& entry : run->second) {
        ids.push_back(entry.dimensionId);
        EXPECT_LT(std::fabs(entry.value - run->first), 1e-8);
      }
      EXPECT_EQ(ids, expected.ids);
      if (run != list.GetRuns().begin()) {
        EXPECT_GE(run->first - std::prev(run)->first, 1e-8);
      }
      ++run;
    }
  }
}

// Over 100, 125, 160, 200 (D1-D4): exact matches within 1e-10, else the next larger
// size, else the largest.
TEST(MvMeasureValueList, ValueSearchAroundAStandardSize) {
  const MvSelectorMeasureIndex index = IndexOf({{100, "D1"}, {125, "D2"}, {160, "D3"}, {200, "D4"}});
  const struct {
    double value;
    bool exact;
    Ids expected;
  } cases[] = {
      {160.00000000005, true, {"D3"}}, {160.00000000005, false, {"D3"}},
      {160.000000005, true, {}},       {160.000000005, false, {"D3"}},
      {160.00000002, true, {}},        {160.00000002, false, {"D4"}},
      {170, false, {"D4"}},            {250, false, {"D4"}},
      {50, false, {"D1"}},             {99.999999995, false, {"D1"}},
  };
  for (const auto& c : cases) {
    Ids ids;
    index.findCodes("diameter", c.value, c.exact, ids);
    EXPECT_EQ(ids, c.expected) << c.value << (c.exact ? " exact" : "");
  }
}

// Three values, each within 1e-8 of its neighbour: a request of the middle one matches
// it alone; a request just below them gets the first entry not below it and the entries
// of exactly its value, in the order they were added.
TEST(MvMeasureValueList, SearchReadsTheEntriesOwnValues) {
  const MvSelectorMeasureIndex index =
      IndexOf({{100.0, "A"}, {100 + 0.6e-8, "B"}, {100 + 1.2e-8, "C"}, {100.0, "D"}});
  EXPECT_EQ(ListOrder(index.measureValues.at("diameter")), (Ids{"A", "B", "D", "C"}));
  const struct {
    double value;
    bool exact;
    Ids expected;
  } cases[] = {
      {100 + 0.6e-8, false, {"B"}},     {100.0, true, {"A", "D"}},  {100 - 0.5e-8, false, {"A", "D"}},
      {100 + 0.9e-8, false, {"A", "D"}}, {100 + 1.2e-8, true, {"C"}}, {101, false, {"C"}},
  };
  for (const auto& c : cases) {
    Ids ids;
    index.findCodes("diameter", c.value, c.exact, ids);
    EXPECT_EQ(ids, c.expected) << c.value;
  }
  // The largest value need not be a run's key: above all, the largest comes, last first.
  const MvSelectorMeasureIndex late = IndexOf({{200.0, "E1"}, {200 + 0.5e-8, "E2"}, {200 + 0.5e-8, "E3"}});
  Ids ids;
  late.findCodes("diameter", 300, false, ids);
  EXPECT_EQ(ids, (Ids{"E3", "E2"}));
}

TEST(MvSelectorMeasureIndex, NextLargerCode) {
  const MvSelectorMeasureIndex index =
      IndexOf({{100, "D1"}, {125, "D2"}, {160, "D3"}, {200, "D4"}, {200, "D5"}, {160.000000005, "D6"}});
  const struct {
    const char* measure;
    double value;
    Ids expected;
  } cases[] = {
      {"diameter", 160, {"D4"}},   {"diameter", 200, {}},       {"diameter", 0, {"D1"}},
      {"diameter", 124, {"D2"}},   {"diameter", -99901, {}},    {"length", 100, {}},
  };
  for (const auto& c : cases) {
    Ids ids;
    index.findNextLargerCode(c.measure, c.value, ids);
    EXPECT_EQ(ids, c.expected) << c.measure << " " << c.value;
  }
}

// Keys on the error stream, entries on standard output, in the C locale whatever the
// stream's own.
TEST(MvSelectorMeasureIndex, DumpListsKeysAndEntries) {
  MvSelectorMeasureIndex index = IndexOf({{100.5, "D1"}, {125, "D2"}});
  index.addValue("angle", 90, "D1");
  std::ostringstream out, err;
  std::streambuf* savedOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* savedErr = std::cerr.rdbuf(err.rdbuf());
  index.dump();
  std::cout.rdbuf(savedOut);
  std::cerr.rdbuf(savedErr);
  EXPECT_EQ(err.str(), "Key: angle Content\nKey: diameter Content\n");
  EXPECT_EQ(out.str(), "\t\t90  D1\t\t100.5  D1\t\t125  D2");
}

}  // namespace
