// A suction head.
#pragma once

#include "product/VProduct.h"

class VSuctionHead : public VProduct {
  MV_DECLARE_CLASS(VSuctionHead)

  VSuctionHead() = default;
};
