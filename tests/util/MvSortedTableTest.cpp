/*
 * Holds the sorted tables to the behavior of std::map and std::multimap by feeding both the same
 * entries and comparing the results in order. Entries reach a table either in place, through the
 * map-like calls, or in bulk through Append, after which FinishAppending must run before the table
 * is searched or read.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/MvSortedTable.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Copies a table or a standard map into a plain vector, so that the two kinds can be compared
// entry by entry, order included.
template <class Table>
Entries EntriesOf(const Table& table) {
  return {table.begin(), table.end()};
}

// Keys out of order, repeated, and one repeated right after itself.
const Entries kAppended = {{"b", 1}, {"a", 2}, {"c", 3}, {"a", 4}, {"b", 5}, {"b", 6}, {"a", 7}};

TEST(SortedTable, AppendedEqualKeysKeepTheirOrderAsInAMultimap) {
  MvSortedMultimap<std::string, int> table;
  std::multimap<std::string, int> tree;
  for (const auto& [key, value] : kAppended) {
    table.Append(key, value);
    tree.emplace(key, value);
  }
  table.FinishAppending();
  EXPECT_EQ(EntriesOf(table), EntriesOf(tree));
  EXPECT_EQ(table.count("b"), 3u);
  const auto [first, last] = table.equal_range("a");
  EXPECT_EQ(Entries(first, last), (Entries{{"a", 2}, {"a", 4}, {"a", 7}}));
  EXPECT_EQ(table.lower_bound("b")->second, 1);
  EXPECT_EQ(table.find("d"), table.end());
  // A later insertion goes after the key's last entry, as in the multimap.
  table.emplace("a", 8);
  tree.emplace("a", 8);
  EXPECT_EQ(EntriesOf(table), EntriesOf(tree));
}

TEST(SortedTable, ManyDistinctKeysOutOfOrderKeepTheOrderOfEqualKeysToo) {
  MvSortedMultimap<std::string, int> table;
  std::multimap<std::string, int> tree;
  for (int i = 0; i < 300; ++i) {
    // 37 and 101 share no factor, so i, i + 101 and i + 202 give the same key and neighbors give
    // different ones. Each key thus occurs two or three times, far apart, and the value i shows
    // whether the order among equals survived.
    const std::string key = std::to_string((i * 37) % 101);
    table.Append(key, i);
    tree.emplace(key, i);
  }
  table.FinishAppending();
  EXPECT_EQ(EntriesOf(table), EntriesOf(tree));
}

TEST(SortedTable, AppendedRepeatedKeysKeepTheFirstEntryOrTheLastValueAsInAMap) {
  MvSortedMap<std::string, int> first;
  MvSortedMap<std::string, int> last;
  std::map<std::string, int> emplaced;
  std::map<std::string, int> assigned;
  // Entries present before the appending take part as the earliest ones.
  for (auto* table : {&first, &last}) table->emplace("b", 0);
  emplaced.emplace("b", 0);
  assigned.emplace("b", 0);
  for (const auto& [key, value] : kAppended) {
    first.Append(key, value);
    last.Append(key, value);
    emplaced.emplace(key, value);
    assigned.insert_or_assign(key, value);
  }
  first.FinishAppending();
  // With the earlier ("b", 0) the first table ends as a 2, b 0, c 3, and this one as a 7, b 6, c
  // 3.
  last.FinishAppending(MvSortedMap<std::string, int>::Repeated::eKeepLastValue);
  EXPECT_EQ(EntriesOf(first), EntriesOf(emplaced));
  EXPECT_EQ(EntriesOf(last), EntriesOf(assigned));
}

TEST(SortedTable, InsertionsInPlaceAnswerAsAMapDoes) {
  MvSortedMap<std::string, int> table;
  EXPECT_TRUE(table.emplace("m", 1).second);
  EXPECT_FALSE(table.emplace("m", 2).second);
  EXPECT_EQ(table.at("m"), 1);
  table["a"] = 3;
  EXPECT_EQ(table.insert_or_assign("m", 4).second, false);
  // Without a value argument the entry gets a value-initialized int, the 0 expected for "z" below.
  EXPECT_TRUE(table.try_emplace("z").second);
  EXPECT_EQ(EntriesOf(table), (Entries{{"a", 3}, {"m", 4}, {"z", 0}}));
  EXPECT_THROW(table.at("q"), std::out_of_range);
  EXPECT_EQ(table.erase("m"), 1u);
  EXPECT_FALSE(table.contains("m"));
  // Appending in order needs no sort and is at once a valid table.
  table.Append("zz", 5);
  table.FinishAppending();
  EXPECT_EQ(EntriesOf(table), (Entries{{"a", 3}, {"z", 0}, {"zz", 5}}));
}

}  // namespace
