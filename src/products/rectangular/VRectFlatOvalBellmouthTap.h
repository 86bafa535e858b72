// The bellmouth form of the flat-oval tap: a tap in every value, record and joint, with a
// longer default length.
#pragma once

#include "products/rectangular/VRectFlatOvalTap.h"

class VRectFlatOvalBellmouthTap : public VRectFlatOvalTap {
  MV_DECLARE_CLASS(VRectFlatOvalBellmouthTap)

  VRectFlatOvalBellmouthTap() = default;

  // As the plain tap, but a tap without a length gets 76.2 mm in the user's unit.
  void SetDefaultData() override;
};
