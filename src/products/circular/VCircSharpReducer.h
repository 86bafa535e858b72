// A circular reducer with a sharp (flat) step.
#pragma once

#include "products/circular/VCircReducer.h"

class VCircSharpReducer : public VCircReducer {
  MV_DECLARE_CLASS(VCircSharpReducer)

  VCircSharpReducer() = default;
};
