// A shape-tree element: a boolean operation of two elements.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBool : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBool)

  MvGeomDataBool() = default;
};
