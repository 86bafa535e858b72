// A catalogue record of the dynamic geometry: a polynomial of a curve.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Polynom : public MvObject {
  MV_DECLARE_CLASS(Polynom)

  Polynom() = default;
};

}  // namespace DynamicGeometry
