// A circular saddle tap whose branch sits off the duct's axis.
#pragma once

#include "products/circular/VCircSaddle.h"

class VCircExcSaddle : public VCircSaddle {
  MV_DECLARE_CLASS(VCircExcSaddle)

  VCircExcSaddle() = default;
};
