// A circular sliding connector.
#pragma once

#include "product/VProduct.h"

class VCircSlideConnector : public VProduct {
  MV_DECLARE_CLASS(VCircSlideConnector)

  VCircSlideConnector() = default;
};
