// A shape-tree element: a box.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBox : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBox)

  MvGeomDataBox() = default;
};
