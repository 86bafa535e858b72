// A shape-tree element: an extruded sketch.
#pragma once

#include "dataproduct/MvGeomDataSketch.h"

class MvGeomDataExtrude : public MvGeomDataSketch {
  MV_DECLARE_CLASS(MvGeomDataExtrude)

  MvGeomDataExtrude() = default;
};
