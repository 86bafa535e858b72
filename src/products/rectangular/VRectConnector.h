// A rectangular connector.
#pragma once

#include "product/VProduct.h"

class VRectConnector : public VProduct {
  MV_DECLARE_CLASS(VRectConnector)

  VRectConnector() = default;
};
