// A catalogue record of the dynamic geometry: a list of technical parameters.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class TechnicalParameters : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameters)

  TechnicalParameters() = default;
};

}  // namespace DynamicGeometry
