// The base of the air terminals.
#pragma once

#include "calc/MvSoundArray.h"
#include "product/VFlowControler.h"

class VTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VTerminal)

  VTerminal() = default;

  // The terminal's sound levels in the eight octave bands (dB), all 0 for a new terminal.
  MvSoundArray soundArray;
};
