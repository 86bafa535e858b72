/*
 * Checks two lookups in series built in memory, where sizes are texts compared as numbers. The
 * bend radius falls back to a neighbouring size, while the item match accepts the exact size only.
 */
#include <gtest/gtest.h>

#include "PipeSeriesTestSupport.h"
#include "product/MvPipeDimensions.h"

namespace {

using pipeseries_test::Item;
using pipeseries_test::Serie;

TEST(DefaultBendRadiusTest, ExactNominalElseSmallestLargerElseLast) {
  // With sizes 15, 20 and 25, a diameter of 18 takes the radius of 20, which is 40; 10 takes that
  // of 15; 26 exceeds them all and takes the last, 50.
  const MvPipeSerie serie =
      Serie("S", {Item("S", "15", "30"), Item("S", "20", "40"), Item("S", "25", "50")});
  const struct {
    double diameter;
    double radius;
  } cases[] = {{20, 40}, {18, 40}, {26, 50}, {10, 30}, {25, 50}, {15, 30}};
  for (const auto& c : cases) EXPECT_EQ(DefaultBendRadiusIn(serie, c.diameter), c.radius) << c.diameter;
}

// "20" and "20.0" are the same number, so position decides.
TEST(DefaultBendRadiusTest, FirstOfEqualNominalsAndEmptySerie) {
  EXPECT_EQ(DefaultBendRadiusIn(Serie("S", {Item("S", "20", "41"), Item("S", "20.0", "42")}), 20),
            41);
  EXPECT_EQ(DefaultBendRadiusIn(Serie("S", {Item("S", "25", "51"), Item("S", "25.0", "52")}), 20),
            51);
  EXPECT_EQ(DefaultBendRadiusIn(Serie("S", {}), 20), 0);
}

TEST(MatchingPipeItemTest, MatchesGroupSeriesAndNominalExactly) {
  MvPipeSerie serie = Serie("", {Item("T", "20"), Item("S", "20.0"), Item("S", "20")});
  EXPECT_EQ(MatchingPipeItem(serie, "Piping", "S", 20), &serie.Data[1]);
  // An empty series name accepts any series, so the first item of size 20 wins.
  EXPECT_EQ(MatchingPipeItem(serie, "Piping", "", 20), &serie.Data[0]);
  EXPECT_EQ(MatchingPipeItem(serie, "Piping", "s", 20), nullptr);
  EXPECT_EQ(MatchingPipeItem(serie, "Piping", "S", 20.001), nullptr);
  EXPECT_EQ(MatchingPipeItem(serie, "Sewer", "S", 20), nullptr);
  serie.Data[0].Discipline = "piping";
  EXPECT_EQ(MatchingPipeItem(serie, "Piping", "T", 20), nullptr);
}

}  // namespace
