// A rectangular tap on a circular duct.
#pragma once

#include "product/VProduct.h"

class VCircRectTap : public VProduct {
  MV_DECLARE_CLASS(VCircRectTap)

  VCircRectTap() = default;
};
