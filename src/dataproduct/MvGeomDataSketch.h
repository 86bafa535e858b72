// A shape-tree element: a planar sketch.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataSketch : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataSketch)

  MvGeomDataSketch() = default;
};
