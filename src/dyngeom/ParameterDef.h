// A catalogue record of the dynamic geometry: a parameter definition.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class ParameterDef : public MvObject {
  MV_DECLARE_CLASS(ParameterDef)

  ParameterDef() = default;
};

}  // namespace DynamicGeometry
