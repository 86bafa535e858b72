// A shape-tree element: a hull.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataHull : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataHull)

  MvGeomDataHull() = default;
};
