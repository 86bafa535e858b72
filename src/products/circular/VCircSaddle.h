// A circular saddle tap at right angles onto a circular duct.
#pragma once

#include "product/VProduct.h"

class VCircSaddle : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle)

  VCircSaddle() = default;
};
