// An eccentric suction head.
#pragma once

#include "products/terminal/VTerminal.h"

class VEccSuctionHead : public VTerminal {
  MV_DECLARE_CLASS(VEccSuctionHead)

  VEccSuctionHead() = default;
};
