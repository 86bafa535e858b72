// A shape-tree element: a cylinder.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataCylinder : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataCylinder)

  MvGeomDataCylinder() = default;
};
