// The host's status bar with its progress meter, and the break key. The host shows the
// state (cadhost prints it on standard error when it changes); tests read it.
#pragma once

#include <string>

#include "arx/AcAdesk.h"

struct AcEdStatusBarState {
  bool meterShown = false;  // false: the plain status bar
  std::wstring label;
  int minPos = 0;
  int maxPos = 0;
  int pos = 0;
};

// Shows the progress meter with the label and range at its minimum: 0, or -1 (nothing
// changes) for a null label or a maximum below the minimum.
int acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos);
// Moves the meter, the position held within its range: 0, or -1 when no meter is shown.
int acedSetStatusBarProgressMeterPos(int pos);
// Takes the meter away.
void acedRestoreStatusBar();

// True once for a break key (SIGINT: Ctrl-C at the terminal) that arrived since the
// last call.
int acedUsrBrk();

// For the host: the status bar now, who is told of every change (null: nobody), and the
// break-key handler (installed once; a SIGINT is then noted instead of ending the
// process).
const AcEdStatusBarState& acedStatusBarState();
void acedSetStatusBarObserver(void (*observer)(const AcEdStatusBarState& state));
void acedInstallBreakHandler();
