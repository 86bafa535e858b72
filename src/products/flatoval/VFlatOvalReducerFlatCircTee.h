// A flat-side circular-branch flat-oval tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalFlatCircTee.h"

class VFlatOvalReducerFlatCircTee : public VFlatOvalFlatCircTee {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatCircTee)

  VFlatOvalReducerFlatCircTee() = default;
};
