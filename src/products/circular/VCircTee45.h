// A circular tee with a branch at 45 degrees.
#pragma once

#include "product/VProduct.h"

class VCircTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircTee45)

  VCircTee45() = default;
};
