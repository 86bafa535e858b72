// A circular cross with an eccentric main run.
#pragma once

#include "products/circular/VCircXTee.h"

class VCircExcXTee : public VCircXTee {
  MV_DECLARE_CLASS(VCircExcXTee)

  VCircExcXTee() = default;
};
