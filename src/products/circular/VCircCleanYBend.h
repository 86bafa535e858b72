// A circular Y-bend with a cleaning opening.
#pragma once

#include "products/circular/VCircCleanBend.h"

class VCircCleanYBend : public VCircCleanBend {
  MV_DECLARE_CLASS(VCircCleanYBend)

  VCircCleanYBend() = default;
};
