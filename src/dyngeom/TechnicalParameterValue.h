// A catalogue record of the dynamic geometry: a technical parameter's value.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class TechnicalParameterValue : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameterValue)

  TechnicalParameterValue() = default;
};

}  // namespace DynamicGeometry
