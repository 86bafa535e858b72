// A circular reducer that serves as a diffuser mounting frame.
#pragma once

#include "products/circular/VCircReducer.h"

class VCircDiffusorMountingFrame : public VCircReducer {
  MV_DECLARE_CLASS(VCircDiffusorMountingFrame)

  VCircDiffusorMountingFrame() = default;
};
