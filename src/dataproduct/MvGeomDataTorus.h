// A shape-tree element: a torus.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataTorus : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataTorus)

  MvGeomDataTorus() = default;
};
