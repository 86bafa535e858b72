// A shape-tree element: a bend.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBend : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBend)

  MvGeomDataBend() = default;
};
