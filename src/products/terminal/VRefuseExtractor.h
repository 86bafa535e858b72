// A refuse extractor.
#pragma once

#include "products/terminal/VTerminal.h"

class VRefuseExtractor : public VTerminal {
  MV_DECLARE_CLASS(VRefuseExtractor)

  VRefuseExtractor() = default;
};
