// A catalogue record of the dynamic geometry: a technical parameter.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class TechnicalParameter : public MvObject {
  MV_DECLARE_CLASS(TechnicalParameter)

  TechnicalParameter() = default;
};

}  // namespace DynamicGeometry
