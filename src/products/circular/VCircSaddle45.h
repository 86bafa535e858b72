// A circular saddle tap at 45 degrees onto a circular duct.
#pragma once

#include "product/VProduct.h"

class VCircSaddle45 : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle45)

  VCircSaddle45() = default;
};
