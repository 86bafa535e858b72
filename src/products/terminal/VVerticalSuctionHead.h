// A vertical suction head.
#pragma once

#include "product/VProduct.h"

class VVerticalSuctionHead : public VProduct {
  MV_DECLARE_CLASS(VVerticalSuctionHead)

  VVerticalSuctionHead() = default;
};
