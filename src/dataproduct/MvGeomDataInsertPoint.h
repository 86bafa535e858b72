// A shape-tree element: an insertion point.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataInsertPoint : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataInsertPoint)

  MvGeomDataInsertPoint() = default;
};
