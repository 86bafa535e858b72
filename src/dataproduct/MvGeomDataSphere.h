// A shape-tree element: a sphere.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataSphere : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataSphere)

  MvGeomDataSphere() = default;
};
