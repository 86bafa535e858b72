/*
 * Checks the small parts the pipe lookups rest on: comparing items and series, turning the texts
 * in an item into numbers and back, and the current series name. That name is state shared by the
 * process, set and restored in nested pairs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PipeSeriesTestSupport.h"
#include "settings/MvPipeSerieLookup.h"

namespace {

using pipeseries_test::Item;

TEST(MvPipeItemTest, EqualityLeavesOutTheDiscipline) {
  MvPipeItem a = Item("S", "20");
  MvPipeItem b = a;
  b.Discipline = "Sewer";
  EXPECT_TRUE(a == b);
  b.Material = "Steel";
  EXPECT_FALSE(a == b);
}

// Series "A" is below "B" while material "M" is below "Z", so each item is less than the other in
// some field. The operator therefore gives no order to sort by.
TEST(MvPipeItemTest, LessIsFieldWiseSoBothDirectionsCanHold) {
  MvPipeItem a = Item("A", "20");
  MvPipeItem b = Item("B", "20");
  a.Material = "Z";
  b.Material = "M";
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b < a);
  EXPECT_FALSE(a < a);
}

TEST(MvPipeSerieTest, SeriesNeverCompare) {
  MvPipeSerie serie;
  EXPECT_FALSE(serie == serie);
  EXPECT_FALSE(serie < serie);
}

// Text after the number is ignored, and text without a leading number gives 0. Only one sign is
// accepted, so "+-1" gives 0 too.
TEST(PipeItemNumberTest, ReadsTheLeadingNumberWhateverTheLocale) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"20", 20},   {"20.0", 20},    {" 12.5mm", 12.5}, {"-0.5", -0.5}, {"+3", 3},
               {"1e2", 100}, {"abc", 0},      {"", 0},           {"+-1", 0},     {".5", 0.5}};
  for (const auto& c : cases) EXPECT_EQ(PipeItemNumber(c.text), c.value) << c.text;
}

TEST(FormatPipeItemValueTest, TrimsZerosAndThePoint) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.5, "12.5"}, {100.0, "100"}, {0.0, "0"}, {-0.5, "-0.5"}, {0.125, "0.125"},
               {1e-7, "0"},    {2e10, "20000000000"}};
  for (const auto& c : cases) {
    // The old content shows that the text is replaced and not appended to.
    std::string text = "old";
    FormatPipeItemValue(c.value, text);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(FormatPipeItemValueTest, HugeValuesNeedNoFixedBuffer) {
  std::string text;
  FormatPipeItemValue(1e40, text);
  // 1e40 has 41 digits before the point. Only the first is compared, since a double does not hold
  // all of them exactly.
  EXPECT_EQ(text.size(), 41u);
  EXPECT_EQ(text.substr(0, 1), "1");
  FormatPipeItemValue(std::numeric_limits<double>::max(), text);
  EXPECT_EQ(text.size(), 309u);
}

TEST(PipeSerieNameTest, SetAndRestoreComeInPairs) {
  // Clears names that earlier tests in the same process may have left.
  ResetPipeSerieName();
  SetPipeSerieName("A");
  EXPECT_EQ(GetPipeSerieName(), "A");
  RestorePipeSerieName();
  EXPECT_EQ(GetPipeSerieName(), "");
  SetPipeSerieName("B");
  SetPipeSerieName("C");
  // Names nest: restoring drops "C" and brings back "B", the name set before it.
  RestorePipeSerieName();
  EXPECT_EQ(GetPipeSerieName(), "B");
  RestorePipeSerieName();
  EXPECT_EQ(GetPipeSerieName(), "");
  SetPipeSerieName("D");
  // Reset empties the name without a matching restore.
  ResetPipeSerieName();
  EXPECT_EQ(GetPipeSerieName(), "");
}

}  // namespace
