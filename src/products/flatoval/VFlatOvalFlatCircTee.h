// A flat-oval tee with a circular branch on the flat side.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalFlatCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalFlatCircTee)

  VFlatOvalFlatCircTee() = default;
};
