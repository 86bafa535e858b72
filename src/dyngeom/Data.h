// A catalogue record of the dynamic geometry: a data item.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class Data : public MvObject {
  MV_DECLARE_CLASS(Data)

  Data() = default;
};

}  // namespace DynamicGeometry
