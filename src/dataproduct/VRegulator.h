// A generic regulator.
#pragma once

#include "dataproduct/VGenericUnconnectableProduct.h"

// Inherits everything, including the empty parameter list and local height 0.
class VRegulator : public VGenericUnconnectableProduct {
  MV_DECLARE_CLASS(VRegulator)

  VRegulator() = default;
};
