// A generic pressure regulator.
#pragma once

#include "dataproduct/VGenericUnconnectableProduct.h"

// Adds no state or overrides, so reading drops the joints here too.
class VPressureRegulator : public VGenericUnconnectableProduct {
  MV_DECLARE_CLASS(VPressureRegulator)

  VPressureRegulator() = default;
};
