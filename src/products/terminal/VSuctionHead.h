// A suction head: a double cone around the vertical axis, the main connection at the top
// and up to four side sleeves sloping down at 45 degrees, each reaching height1 out
// from the radius width/4 (see MvSuctionHeadPiece for its sizes and record).
#pragma once

#include "products/terminal/MvSuctionHeadPiece.h"

class VSuctionHead : public MvSuctionHeadPiece {
  MV_DECLARE_CLASS(VSuctionHead)

  // Empty sizes; the creator sets them (SetData or a record) before use.
  VSuctionHead() = default;
  // Stores the sizes and places the joints.
  VSuctionHead(double diameter, double height1, double height2, double width, double diameter1, double diameter2,
               double diameter3, double diameter4);

 protected:
  // At the radius width/4 + height1 and the height sin 45 (height2/2 - height1), facing
  // out and down at 45 degrees (the direction not normalised).
  MvSituation SleeveFrame(double angle) const override;
};
