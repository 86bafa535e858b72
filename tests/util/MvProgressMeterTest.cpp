/*
 * Checks a progress meter through a recording subclass whose overridden hooks keep the positions a
 * display would be given. Initialize sets a text, a total and a display range; Step adds to a
 * running count, passes a scaled position to SetPosition when it has grown, and returns false once
 * the meter is canceled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/MvProgressMeter.h"

namespace {

// Records what a display would show, and cancels when told to at a position.
class RecordingMeter : public MvProgressMeter {
 public:
  std::vector<int32_t> positions;
  int subInitializeCalls = 0;
  // The positions shown in these tests are positive, so -1 means that SetPosition does not cancel
  // by itself.
  int32_t cancelAt = -1;

  void CancelNow() { Cancel(); }

 protected:
  void SubInitialize() override { ++subInitializeCalls; }
  void SetPosition(int32_t position) override {
    positions.push_back(position);
    if (position == cancelAt) Cancel();
  }
};

TEST(MvProgressMeter, StepsShowPositionsOnlyWhenTheyMoveForward) {
  // Expected positions are count * range / total, cut to a whole number: 1 of 3 over 100 gives 33.
  // Steps 50, -5, 3, 3 make the counts 50, 45, 48, 51, so only 50 and 51 are shown.
  const struct {
    int32_t total;
    int32_t range;
    std::vector<int32_t> steps;
    std::vector<int32_t> shown;
  } cases[] = {
      {3, 100, {1, 1, 1}, {33, 66, 100}},
      {1000, 100, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1}},
      {100, 100, {0, 0}, {}},
      {100, 100, {50, -5, 3, 3}, {50, 51}},
      {0, 100, {1, 5, -2}, {}},
      {1, 2147483647, {2}, {}},  // beyond the 32-bit range: the display stays
  };
  for (const auto& c : cases) {
    RecordingMeter meter;
    meter.Initialize("Working..", c.total, c.range);
    for (int32_t step : c.steps) EXPECT_TRUE(meter.Step(step));
    EXPECT_EQ(meter.positions, c.shown) << "total " << c.total;
  }
}

TEST(MvProgressMeter, DefaultMeterCountsToOneHundred) {
  RecordingMeter meter;
  EXPECT_EQ(meter.subInitializeCalls, 0) << "construction reaches only the base hook";
  EXPECT_TRUE(meter.Step(1));
  EXPECT_EQ(meter.positions, std::vector<int32_t>{1});
}

TEST(MvProgressMeter, CancellationIsReportedByTheStepThatNoticesIt) {
  RecordingMeter meter;
  // The second step reaches 66, so Cancel runs inside SetPosition and that same Step must already
  // return false.
  meter.cancelAt = 66;
  meter.Initialize("Creating outlines..", 3, 100);
  EXPECT_EQ(meter.subInitializeCalls, 1);
  EXPECT_TRUE(meter.Step(1));
  EXPECT_FALSE(meter.Step(1));
  EXPECT_TRUE(meter.IsCanceled());
  EXPECT_FALSE(meter.Step(1)) << "still counts and shows, but says stop";
  EXPECT_EQ(meter.positions, (std::vector<int32_t>{33, 66, 100}));
  // Initializing again clears the cancellation, so one meter can serve several runs.
  meter.Initialize("Again", 3, 100);
  EXPECT_FALSE(meter.IsCanceled());
  EXPECT_TRUE(meter.Step(1));
}

TEST(MvProgressMeter, TotalZeroStillReportsCancellation) {
  RecordingMeter meter;
  meter.Initialize("Nothing", 0, 100);
  EXPECT_TRUE(meter.Step(1));
  meter.CancelNow();
  EXPECT_FALSE(meter.Step(1));
  EXPECT_TRUE(meter.positions.empty());
}

TEST(MvProgressMeter, CopyCarriesTheState) {
  RecordingMeter meter;
  meter.Initialize("Creating parts...", 100, 100);
  meter.Step(40);
  meter.CancelNow();
  RecordingMeter copy = meter;
  // The copy brought the recorded positions along; clearing them leaves just what the copy itself
  // shows.
  copy.positions.clear();
  EXPECT_TRUE(copy.IsCanceled());
  copy.Step(-30);  // count 10: below the last position 40, so nothing new is shown
  copy.Step(31);   // count 41
  EXPECT_EQ(copy.positions, std::vector<int32_t>{41});
}

}  // namespace
