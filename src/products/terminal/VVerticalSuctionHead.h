// A vertical suction head: a cone around the vertical axis, the main connection at the
// top and up to four sleeves pointing straight down from the radius width/4 to
// z = -height1 (see MvSuctionHeadPiece for its sizes and record).
#pragma once

#include "products/terminal/MvSuctionHeadPiece.h"

class VVerticalSuctionHead : public MvSuctionHeadPiece {
  MV_DECLARE_CLASS(VVerticalSuctionHead)

  // Empty sizes; the creator sets them (SetData or a record) before use.
  VVerticalSuctionHead() = default;
  // Stores the sizes and places the joints.
  VVerticalSuctionHead(double diameter, double height1, double height2, double width, double diameter1,
                       double diameter2, double diameter3, double diameter4);

 protected:
  MvSituation SleeveFrame(double angle) const override;
};
