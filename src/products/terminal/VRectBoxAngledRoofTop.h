// An angled rectangular box roof hood: the lower box and, on it, the upper box with its
// top cut at 30 degrees (see VRectRoofTop).
#pragma once

#include "products/terminal/VRectRoofTop.h"

class VRectBoxAngledRoofTop : public VRectRoofTop {
  MV_DECLARE_CLASS(VRectBoxAngledRoofTop)

  VRectBoxAngledRoofTop() = default;
  using VRectRoofTop::VRectRoofTop;

  // The lower box, then the cut upper one, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
};
