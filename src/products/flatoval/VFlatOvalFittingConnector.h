// A flat-oval fitting connector.
#pragma once

#include "product/VProduct.h"

class VFlatOvalFittingConnector : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalFittingConnector)

  VFlatOvalFittingConnector() = default;
};
