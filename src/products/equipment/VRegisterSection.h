// A register section.
#pragma once

#include "product/VFlowControler.h"

class VRegisterSection : public VFlowControler {
  MV_DECLARE_CLASS(VRegisterSection)

  VRegisterSection() = default;
};
