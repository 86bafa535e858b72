// The base of the joint elements of the shape tree.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataJointBase : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataJointBase)

  MvGeomDataJointBase() = default;
};
