// A shape-tree element: a wedge.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataWedge : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataWedge)

  MvGeomDataWedge() = default;
};
