// A variable-air-volume unit of kind B.
#pragma once

#include "products/equipment/VVAVunit.h"

class VVAVunitB : public VVAVunit {
  MV_DECLARE_CLASS(VVAVunitB)

  VVAVunitB() = default;
};
