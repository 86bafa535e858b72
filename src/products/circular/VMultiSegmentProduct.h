// The base of products laid out along several segments.
#pragma once

#include "product/VProduct.h"

class VMultiSegmentProduct : public VProduct {
  MV_DECLARE_CLASS(VMultiSegmentProduct)

  VMultiSegmentProduct() = default;
};
