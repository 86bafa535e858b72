// A flat-oval boot tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalBootTee.h"

class VFlatOvalReducerBootTee : public VFlatOvalBootTee {
  MV_DECLARE_CLASS(VFlatOvalReducerBootTee)

  VFlatOvalReducerBootTee() = default;
};
