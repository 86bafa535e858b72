// A circular tee with a branch at right angles.
#pragma once

#include "product/VProduct.h"

class VCircTee : public VProduct {
  MV_DECLARE_CLASS(VCircTee)

  VCircTee() = default;
};
