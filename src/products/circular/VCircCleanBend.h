// A circular bend with a cleaning opening.
#pragma once

#include "product/VProduct.h"

class VCircCleanBend : public VProduct {
  MV_DECLARE_CLASS(VCircCleanBend)

  VCircCleanBend() = default;
};
