// A circular cross with two branches at right angles.
#pragma once

#include "product/VProduct.h"

class VCircXTee : public VProduct {
  MV_DECLARE_CLASS(VCircXTee)

  VCircXTee() = default;
};
