/*
 * Checks the lookup that turns a key, a series id and two diameters into the insulation of a pipe.
 * SetUp fills a table anew for each test, and MakePipeSerieInsulation is then called on it with
 * arguments that hit or miss an entry. The thicknesses differ by position, so the thickness
 * answered tells which diameter was picked.
 */
#include <gtest/gtest.h>

#include "product/MvPipeSerieInsulation.h"

namespace {

// A table with the entry "Piping - S" holding series 3, whose insulation at each nominal
// diameter i has one layer 10 + i thick; the one at 100 mm (position 11) is left empty.
class PipeSerieInsulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _InsulationSerie serie;
    serie.id = 3;
    for (std::size_t i = 0; i < serie.insulations.size(); ++i) {
      if (i == 11) continue;
      serie.insulations[i].AddSingleLayerSegment(10.0 + static_cast<double>(i), true, true);
      // A decoy: taking this segment, or both, would show as another thickness or a second segment
      // in the result.
      serie.insulations[i].AddSingleLayerSegment(99.0, false, true);
    }
    _PipeSerieInsulationInfo entry;
    entry.name = PipeSerieInsulationKey("Piping", "S");
    entry.series[3] = serie;
    table[entry.name] = entry;
  }

  PipeSerieInsulationTable table;
};

TEST_F(PipeSerieInsulationTest, KeyJoinsGroupAndSeries) {
  EXPECT_EQ(PipeSerieInsulationKey("Piping", "S"), "Piping - S");
}

TEST_F(PipeSerieInsulationTest, TakesTheFirstSegmentAtTheTruncatedDiameter) {
  // 22.7 is cut to 22, the nominal diameter at position 4, so both answer 10 + 4 = 14.
  for (double diameter : {22.0, 22.7}) {
    const auto insulation = MakePipeSerieInsulation(table, "Piping - S", 3, diameter, 0);
    ASSERT_NE(insulation, nullptr) << diameter;
    ASSERT_EQ(insulation->segments.size(), 1u);
    EXPECT_EQ(insulation->ExternalThickness(), 14.0);
    EXPECT_FALSE(insulation->segments[0].hard);
    EXPECT_FALSE(insulation->IsHard());
    EXPECT_FALSE(insulation->IsPartial());
  }
}

TEST_F(PipeSerieInsulationTest, FallsBackToTheSecondDiameter) {
  const auto insulation = MakePipeSerieInsulation(table, "Piping - S", 3, 0.0, 250.0);
  ASSERT_NE(insulation, nullptr);
  // 250 mm lies at position 15: 10 + 15 = 25.
  EXPECT_EQ(insulation->ExternalThickness(), 25.0);
}

TEST_F(PipeSerieInsulationTest, EachMissingPieceGivesNothing) {
  // Near misses count as misses: 23 is not taken to the nearby 22, and 1e300 lies beyond the range
  // of an integer.
  const struct {
    const char* what;
    const char* key;
    std::int32_t id;
    double diameter;
    double diameter1;
  } cases[] = {
      {"no series id", "Piping - S", 0, 22, 0},   {"other letter case", "piping - S", 3, 22, 0},
      {"no entry", "Piping - T", 3, 22, 0},       {"not a nominal", "Piping - S", 3, 23, 0},
      {"no diameter", "Piping - S", 3, 0.4, 0},   {"unknown series", "Piping - S", 4, 22, 0},
      {"empty insulation", "Piping - S", 3, 0, 100}, {"huge", "Piping - S", 3, 1e300, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakePipeSerieInsulation(table, c.key, c.id, c.diameter, c.diameter1), nullptr)
        << c.what;
  }
}

}  // namespace
