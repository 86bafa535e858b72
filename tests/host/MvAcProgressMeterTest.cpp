// The progress meter on the host's status bar.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "arx/AcEdStatusBar.h"
#include "host/MvAcProgressMeter.h"

namespace {
// Collects the positions the status bar reports while a meter is shown, so a case can check the
// whole sequence and not just the last state.
std::vector<int> positions;
void Record(const AcEdStatusBarState& state) {
  if (state.meterShown) positions.push_back(state.pos);
}
}  // namespace

TEST(MvAcProgressMeter, ShowsStagesStopsAtTheBreakKeyAndRestoresTheStatusBar) {
  // The handler must be in place before SIGINT is raised below, or the signal's default action
  // would end the test process.
  acedInstallBreakHandler();
  acedUsrBrk();
  positions.clear();
  acedSetStatusBarObserver(Record);
  {
    MvAcProgressMeter meter;
    EXPECT_FALSE(acedStatusBarState().meterShown) << "nothing shown before a stage";
    meter.Initialize("Creating outlines..", 4, 100);
    EXPECT_EQ(acedStatusBarState().label, L"Creating outlines..");
    EXPECT_EQ(acedStatusBarState().maxPos, 100);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(meter.Step(1));
    // Four steps share a range of 100, so each moves by 25; the leading 0 comes from Initialize.
    EXPECT_EQ(positions, (std::vector<int>{0, 25, 50, 75, 100}));

    meter.Initialize("Creating parts...", 10, 10);
    std::raise(SIGINT);
    EXPECT_FALSE(meter.Step(1));
    EXPECT_TRUE(meter.IsCanceled());
    EXPECT_FALSE(meter.Step(1)) << "cancelled until the next stage";
    meter.Initialize("Solving ductwork connections...", 10, 10);
    EXPECT_FALSE(meter.IsCanceled());
    EXPECT_TRUE(meter.Step(1));
    EXPECT_TRUE(acedStatusBarState().meterShown);
  }
  // The meter's destructor at the end of the inner block takes it off the bar.
  EXPECT_FALSE(acedStatusBarState().meterShown);
  acedSetStatusBarObserver(nullptr);
}
