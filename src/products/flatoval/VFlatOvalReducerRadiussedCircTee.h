// A flat-oval radiussed circular-branch tee with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalRadiussedCircTee.h"

class VFlatOvalReducerRadiussedCircTee : public VFlatOvalRadiussedCircTee {
  MV_DECLARE_CLASS(VFlatOvalReducerRadiussedCircTee)

  VFlatOvalReducerRadiussedCircTee() = default;
};
