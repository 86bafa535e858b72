// A flat-oval expanding circular-branch tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalCircExpTee.h"

class VFlatOvalReducerCircExpTee : public VFlatOvalCircExpTee {
  MV_DECLARE_CLASS(VFlatOvalReducerCircExpTee)

  VFlatOvalReducerCircExpTee() = default;
};
