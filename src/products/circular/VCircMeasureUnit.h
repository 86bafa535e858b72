// A circular measure unit; registered below VCircStraight without being one in C++.
#pragma once

#include "product/VProduct.h"

class VCircMeasureUnit : public VProduct {
  MV_DECLARE_CLASS(VCircMeasureUnit)

  VCircMeasureUnit() = default;
};
