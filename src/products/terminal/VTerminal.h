// The base of the air terminals.
#pragma once

#include "calc/MvSoundArray.h"
#include "product/VFlowControler.h"

class MvGraphicalChain;

class VTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VTerminal)

  VTerminal() = default;

  // Adds the terminal's shape to the chain, link by link, in the product's local frame;
  // the body generation turns the chain into the terminal's body. The base adds nothing.
  virtual void GetGraphicalChain(MvGraphicalChain& chain);

  // The terminal's sound levels in the eight octave bands (dB), all 0 for a new terminal.
  MvSoundArray soundArray;
};
