// The heat output search: the worked example, its failures and the choice of rating
// point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "products/equipment/MvHeatOutput.h"
#include "products/equipment/RadiatorSample.h"

namespace {

using radiator_test::RatingPoint;

// Rated at 75/65 in a room of 20, this point lies 55 above the room at the supply and 45 at the
// return; the ratios below rest on these two differences.
const std::vector<MvRadiatorHeatTransfer> kOnePoint{RatingPoint(75, 65, 20, 1000)};

MvHeatOutputQuestion Asked(double tIn, double tOut, double tRoom, double required) {
  return {1.3, 1000, 600, tIn, tOut, tRoom, required};
}

// The search starts at a return of 74 and goes down by 0.01, so 897 steps end at 74 - 8.97 =
// 65.03. The output ratio there, (45.03 / 45)^0.65, is about 1.00043 and close enough to the
// needed 1; one step earlier, at 65.04, it is about 1.00058 and the search goes on. The flow is
// 1000 / (4180 * 9.97).
TEST(HeatOutput, TheWorkedExampleStopsJustAboveTheRatedReturn) {
  MvHeatOutput answer;
  ASSERT_TRUE(CalcHeatTransfer(kOnePoint, Asked(75, 65, 20, 1000), answer));
  EXPECT_NEAR(answer.tReturn, 65.03, 1e-9);
  EXPECT_NEAR(answer.flow, 0.0239954, 1e-6);
  EXPECT_EQ(answer.percent, 100);
  EXPECT_EQ(answer.steps, 897);
}

TEST(HeatOutput, FailuresWriteNothing) {
  struct Case {
    const char* what;
    std::vector<MvRadiatorHeatTransfer> points;
    MvHeatOutputQuestion question;
  } cases[] = {
      {"no rating points", {}, Asked(75, 65, 20, 1000)},
      {"more than reachable: below the rating room + 5", kOnePoint, Asked(75, 65, 20, 3000)},
      {"a warmer room: the ratio stops being a number", kOnePoint, Asked(75, 65, 30, 3000)},
      {"a supply that is not a number", kOnePoint, Asked(std::numeric_limits<double>::quiet_NaN(), 65, 20, 1000)},
      {"an infinite need", kOnePoint, Asked(75, 65, 20, std::numeric_limits<double>::infinity())},
      {"no rated output", {RatingPoint(75, 65, 20, 0)}, Asked(75, 65, 20, 1000)},
  };
  for (const Case& c : cases) {
    // The -1 values are marks that no successful search gives here, so a partial write before a
    // failure would show.
    MvHeatOutput answer{-1, -1, -1, -1};
    EXPECT_FALSE(CalcHeatTransfer(c.points, c.question, answer)) << c.what;
    EXPECT_EQ(answer.tReturn, -1) << c.what;
    EXPECT_EQ(answer.flow, -1) << c.what;
    EXPECT_EQ(answer.percent, -1) << c.what;
  }
}

TEST(HeatOutput, TheLastStepTriedLiesFiveAboveTheRatingRoom) {
  // Step 4900 tries 25 (to within the error of the repeated subtraction), the rating
  // room + 5; the 4901st falls below it and fails. A need met just there succeeds.
  const double ratioAt25 = std::pow(55.0 * 5 / (55 * 45), 0.65);
  MvHeatOutput answer;
  ASSERT_TRUE(SearchHeatOutput(kOnePoint[0], Asked(75, 65, 20, 1000 * (ratioAt25 - 0.0004)), answer));
  EXPECT_EQ(answer.steps, 4900);
  EXPECT_NEAR(answer.tReturn, 25, 1e-9);
  // The step to 24.99 would lower the ratio by about 0.0003 and so bring it within reach of this
  // need. That the call still fails shows that the limit at 25 ends the search, not the distance
  // from the need.
  EXPECT_FALSE(SearchHeatOutput(kOnePoint[0], Asked(75, 65, 20, 1000 * (ratioAt25 - 0.0006)), answer));
}

// At 74 the ratio is 1.2^0.65, about 1.13, far above the needed 0.0004, yet the start value is the
// answer: so small a need is not searched for. The percentage is 1000 / 0.4 * 100, and a need of 0
// gives 0 instead of a division by zero.
TEST(HeatOutput, ASmallNeedTakesNoStep) {
  MvHeatOutput answer;
  ASSERT_TRUE(CalcHeatTransfer(kOnePoint, Asked(75, 65, 20, 0.4), answer));
  EXPECT_EQ(answer.tReturn, 74);
  EXPECT_DOUBLE_EQ(answer.flow, 0.4 / 4180);
  EXPECT_EQ(answer.percent, 250000);
  EXPECT_EQ(answer.steps, 0);
  ASSERT_TRUE(CalcHeatTransfer(kOnePoint, Asked(75, 65, 20, 0), answer));
  EXPECT_EQ(answer.percent, 0);
  EXPECT_EQ(answer.flow, 0);
  EXPECT_EQ(answer.tReturn, 74);
}

// Without an exact match the excess decides, the mean of supply and return less the room: 40 for
// points 0, 1 and 3, and 60 for point 2. A question of 85/75/20.5 has 59.5, which is 0.5 from
// point 2 and 19.5 from the others. An exact match comes first, or 80/40/20 would give point 0,
// the first of excess 40.
TEST(HeatOutput, TheRatingPointIsTheExactOrTheNearest) {
  const std::vector<MvRadiatorHeatTransfer> points{RatingPoint(70, 50, 20, 1), RatingPoint(80, 40, 20, 2),
                                                   RatingPoint(90, 70, 20, 3), RatingPoint(70, 50, 20, 4)};
  struct Case {
    double tIn, tOut, tRoom;
    int chosen;
  } cases[] = {
      {70, 50, 20, 3},  // exact: the last of two
      {80, 40, 20, 1},  // exact
      {60, 60, 20, 0},  // excess 40, as points 0, 1 and 3: the first
      {85, 75, 20, 2},  // excess 60: nearest to point 2
      {85, 75, 20.5, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRatingPoint(points, MvHeatOutputQuestion{1.3, 1000, 600, c.tIn, c.tOut, c.tRoom, 1}), c.chosen)
        << c.tIn << "/" << c.tOut << "/" << c.tRoom;
  }
  // Nothing nearer than 10000: the first point.
  EXPECT_EQ(ChooseRatingPoint(points, MvHeatOutputQuestion{1.3, 1000, 600, 1e6, 1e6, 0, 1}), 0);
  EXPECT_EQ(ChooseRatingPoint(std::vector<MvRadiatorHeatTransfer>{}, Asked(75, 65, 20, 1)), -1);
}

}  // namespace
