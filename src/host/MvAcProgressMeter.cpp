#include "host/MvAcProgressMeter.h"

#include "arx/AcEdStatusBar.h"
#include "win/WinCodePage.h"

// The host's results are not examined: a meter that cannot be shown must not stop the
// operation it shows.
void MvAcProgressMeter::SubInitialize() { acedSetStatusBarProgressMeter(win::AnsiToWide(Text()).c_str(), 0, Range()); }

void MvAcProgressMeter::SetPosition(int32_t position) {
  acedSetStatusBarProgressMeterPos(position);
  if (acedUsrBrk() != 0) Cancel();
}

MvAcProgressMeter::~MvAcProgressMeter() { acedRestoreStatusBar(); }
