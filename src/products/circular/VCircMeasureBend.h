// A circular bend with a measuring point.
#pragma once

#include "products/circular/VCircBend.h"

class VCircMeasureBend : public VCircBend {
  MV_DECLARE_CLASS(VCircMeasureBend)

  VCircMeasureBend() = default;
};
