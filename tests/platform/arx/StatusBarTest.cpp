// The status bar's progress meter and the break key.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "arx/AcEdStatusBar.h"

namespace {
std::vector<AcEdStatusBarState> seen;
// Each notice is kept by value and in order, so the test can compare the whole sequence
// afterwards. The list outlives a single test and has to be cleared before use.
void Record(const AcEdStatusBarState& state) { seen.push_back(state); }
}  // namespace

TEST(StatusBar, KeepsTheMeterAndTellsTheHostOfEachChange) {
  seen.clear();
  acedSetStatusBarObserver(Record);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(5), -1) << "no meter shown";
  EXPECT_EQ(acedSetStatusBarProgressMeter(nullptr, 0, 10), -1);
  EXPECT_EQ(acedSetStatusBarProgressMeter(L"Working", 10, 0), -1);
  ASSERT_EQ(acedSetStatusBarProgressMeter(L"Working", 0, 100), 0);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(40), 0);
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(40), 0);  // no change, no notice
  EXPECT_EQ(acedSetStatusBarProgressMeterPos(140), 0);
  EXPECT_EQ(acedStatusBarState().pos, 100);
  acedRestoreStatusBar();
  acedSetStatusBarObserver(nullptr);
  // Four notices: the start, 40, 140 cut to the maximum of 100, and the restore. The three refused
  // calls and the repeated 40 add none.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].label, L"Working");
  EXPECT_EQ(seen[0].maxPos, 100);
  EXPECT_EQ(seen[1].pos, 40);
  EXPECT_EQ(seen[2].pos, 100);
  EXPECT_FALSE(seen[3].meterShown);
  EXPECT_FALSE(acedStatusBarState().meterShown);
}

TEST(BreakKey, AnswersOnceForEachInterrupt) {
  acedInstallBreakHandler();
  EXPECT_EQ(acedUsrBrk(), 0);
  // The handler has to be in place by now, since the default action of SIGINT ends the process.
  // raise returns after the handler has run.
  std::raise(SIGINT);
  EXPECT_EQ(acedUsrBrk(), 1);
  EXPECT_EQ(acedUsrBrk(), 0);
}
