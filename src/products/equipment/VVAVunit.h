// A variable-air-volume unit.
#pragma once

#include "product/VFlowControler.h"

class VVAVunit : public VFlowControler {
  MV_DECLARE_CLASS(VVAVunit)

  VVAVunit() = default;
};
