// A circular tee with an eccentric main run.
#pragma once

#include "products/circular/VCircTee.h"

class VCircExcTee : public VCircTee {
  MV_DECLARE_CLASS(VCircExcTee)

  VCircExcTee() = default;
};
