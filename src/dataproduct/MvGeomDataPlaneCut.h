// A shape-tree element: a cut by a plane.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataPlaneCut : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataPlaneCut)

  MvGeomDataPlaneCut() = default;
};
