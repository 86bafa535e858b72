// A shape-tree element: several insertions of one element.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataMultiInsert : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataMultiInsert)

  MvGeomDataMultiInsert() = default;
};
