// A flat-oval expanding tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalExpTee.h"

class VFlatOvalReducerExpTee : public VFlatOvalExpTee {
  MV_DECLARE_CLASS(VFlatOvalReducerExpTee)

  VFlatOvalReducerExpTee() = default;
};
