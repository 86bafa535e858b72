// A node of the shape tree: an ordered list of geometry elements.
#pragma once

#include "object/MvClassFamily.h"

class MvGeomDataShape : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataShape)

  MvGeomDataShape() = default;
};
