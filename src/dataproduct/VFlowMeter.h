// A generic flow meter.
#pragma once

#include "dataproduct/VGenericUnconnectableProduct.h"

class VFlowMeter : public VGenericUnconnectableProduct {
  MV_DECLARE_CLASS(VFlowMeter)

  VFlowMeter() = default;
};
