// A variable-air-volume unit of kind A.
#pragma once

#include "products/equipment/VVAVunit.h"

class VVAVunitA : public VVAVunit {
  MV_DECLARE_CLASS(VVAVunitA)

  VVAVunitA() = default;
};
