// A list of shape trees.
#pragma once

#include "object/MvClassFamily.h"

class MvGeomDataShapes : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataShapes)

  MvGeomDataShapes() = default;
};
