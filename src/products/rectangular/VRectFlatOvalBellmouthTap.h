// A flat-oval bellmouth tap on a rectangular duct.
#pragma once

#include "products/rectangular/VRectFlatOvalTap.h"

class VRectFlatOvalBellmouthTap : public VRectFlatOvalTap {
  MV_DECLARE_CLASS(VRectFlatOvalBellmouthTap)

  VRectFlatOvalBellmouthTap() = default;
};
