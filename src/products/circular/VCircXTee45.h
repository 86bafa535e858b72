// A circular cross with two branches at 45 degrees.
#pragma once

#include "product/VProduct.h"

class VCircXTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircXTee45)

  VCircXTee45() = default;
};
