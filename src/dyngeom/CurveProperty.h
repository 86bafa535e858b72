// A catalogue record of the dynamic geometry: a property curve.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class CurveProperty : public MvObject {
  MV_DECLARE_CLASS(CurveProperty)

  CurveProperty() = default;
};

}  // namespace DynamicGeometry
