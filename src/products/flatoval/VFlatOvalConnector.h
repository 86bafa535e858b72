// A flat-oval duct connector.
#pragma once

#include "product/VProduct.h"

class VFlatOvalConnector : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalConnector)

  VFlatOvalConnector() = default;
};
