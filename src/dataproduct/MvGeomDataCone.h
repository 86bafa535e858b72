// A shape-tree element: a cone.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataCone : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataCone)

  MvGeomDataCone() = default;
};
