// The base of the elements of the parametric shape tree.
#pragma once

#include "object/MvClassFamily.h"

class MvGeomDataObject : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataObject)

  MvGeomDataObject() = default;
};
