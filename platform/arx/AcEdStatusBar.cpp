/*
 * Holds one process-wide status bar state and hands it to a single observer when a meter is shown,
 * moved or removed. Moving needs a meter shown first. Separately, the SIGINT handler only sets an
 * atomic flag, which acedUsrBrk polls.
 */
#include "arx/AcEdStatusBar.h"

#include <algorithm>
#include <atomic>
#include <csignal>

namespace {

AcEdStatusBarState state;
void (*observer)(const AcEdStatusBarState&) = nullptr;
// Set by the signal handler, so it must be lock-free.
std::atomic<bool> breakPending{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void Changed() {
  if (observer != nullptr) observer(state);
}

extern "C" void NoteBreak(int) { breakPending.store(true); }

}  // namespace

int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos) {
  if (label == nullptr || maxPos < minPos) return -1;
  state = AcEdStatusBarState{true, label, minPos, maxPos, minPos};
  Changed();
  return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
  if (!state.meterShown) return -1;
  const int held = std::clamp(pos, state.minPos, state.maxPos);
  // Only a real move is announced: in a range of 0 to 100, 150 is held at 100, and a following 200
  // tells nobody.
  if (held != state.pos) {
    state.pos = held;
    Changed();
  }
  return 0;
}

void acedRestoreStatusBar() {
  if (!state.meterShown) return;
  state = AcEdStatusBarState{};
  Changed();
}

// Reads and clears in one atomic step, so a break arriving in between is not lost.
int acedUsrBrk() { return breakPending.exchange(false) ? 1 : 0; }

const AcEdStatusBarState& acedStatusBarState() { return state; }

void acedSetStatusBarObserver(void (*newObserver)(const AcEdStatusBarState&)) { observer = newObserver; }

void acedInstallBreakHandler() {
  struct sigaction action {};
  action.sa_handler = NoteBreak;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}
