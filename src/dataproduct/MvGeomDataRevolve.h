// A shape-tree element: a revolved sketch.
#pragma once

#include "dataproduct/MvGeomDataSketch.h"

class MvGeomDataRevolve : public MvGeomDataSketch {
  MV_DECLARE_CLASS(MvGeomDataRevolve)

  MvGeomDataRevolve() = default;
};
