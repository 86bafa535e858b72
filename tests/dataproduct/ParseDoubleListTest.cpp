/*
 * Checks that a semicolon-separated list is read number by number into the caller's vector,
 * keeping what came before the first malformed entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/ParseDoubleList.h"

namespace {

TEST(ParseDoubleList, ReadsUpToTheFirstCharacterThatDoesNotContinueTheList) {
  struct Case {
    const char* text;
    std::vector<double> read;
  };
  const Case cases[] = {
      {"1;2.5;3", {1, 2.5, 3}},
      {"  1 ; -2e1 ;\t+3  ", {1, -20, 3}},
      {"1;;2", {1}},
      {"1;", {1}},
      {"1 2", {1}},
      {"1;x;2", {1}},
      {"x;1", {}},
      {"", {}},
      {"4.5abc", {4.5}},
      {"+-1", {}},
  };
  for (const Case& c : cases) {
    // The 7 has to survive, which shows that numbers are appended and existing ones kept.
    std::vector<double> values = {7};
    ParseDoubleList(c.text, values);
    std::vector<double> expected = {7};
    expected.insert(expected.end(), c.read.begin(), c.read.end());
    EXPECT_EQ(values, expected) << c.text;
  }
  std::vector<double> values;
  // A null text is accepted and adds nothing.
  ParseDoubleList(nullptr, values);
  EXPECT_TRUE(values.empty());
}

}  // namespace
