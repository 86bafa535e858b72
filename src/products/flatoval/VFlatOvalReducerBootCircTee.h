// A flat-oval circular boot tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalBootCircTee.h"

class VFlatOvalReducerBootCircTee : public VFlatOvalBootCircTee {
  MV_DECLARE_CLASS(VFlatOvalReducerBootCircTee)

  VFlatOvalReducerBootCircTee() = default;
};
