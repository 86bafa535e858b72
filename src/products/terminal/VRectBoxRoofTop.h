// A rectangular box roof hood: the lower box and, on it, the upper box (see VRectRoofTop).
#pragma once

#include "products/terminal/VRectRoofTop.h"

class VRectBoxRoofTop : public VRectRoofTop {
  MV_DECLARE_CLASS(VRectBoxRoofTop)

  VRectBoxRoofTop() = default;
  using VRectRoofTop::VRectRoofTop;

  // The lower box, then the upper one, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;
};
