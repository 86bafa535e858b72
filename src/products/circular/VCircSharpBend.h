// A circular bend with a sharp inner corner.
#pragma once

#include "products/circular/VCircBend.h"

class VCircSharpBend : public VCircBend {
  MV_DECLARE_CLASS(VCircSharpBend)

  VCircSharpBend() = default;
};
