// A flat-oval saddle tap.
#pragma once

#include "product/VProduct.h"

class VFlatOvalSaddle : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalSaddle)

  VFlatOvalSaddle() = default;
};
