// A box-shaped low-impulse unit on a floor on a rectangular duct: a box "length" along x
// and "width" along y, height2 high, centred on the origin, and on it a collar height1
// high, flush with the box's +y side and centred in x, ending in the flanged joint,
// facing up (see MvLowImpulsUnit for the joint, the heights and the record). The
// connection's width ("minor") runs along y, its height ("major") along x. Setting a
// flange type on the whole product leaves the unit as it is
// (VRectFlanged::SetFlangeTypeOnProduct).
//
// Named parameters: "major", "minor", "width", "length", "height1" and "height2". Record
// after the terminal part: connection, body (rectangular-dimension items), height1,
// height2 (doubles).
#pragma once

#include "filing/MvRectDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsRect : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsRect)

  // Empty sizes and a flanged joint.
  VLowImpulsRect();

  // The box, then the collar from its top.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvRectDim connection;  // of the collar and the joint: "major" its height, "minor" its width
  MvRectDim body;        // of the box: "width" its height, along y; "length" its width, along x
  double height1 = 0.0;  // of the collar above the box
  double height2 = 0.0;  // of the box

 protected:
  FieldList Fields() override;
  // The joint on top of the collar, (0, width/2 - minor/2, height1 + height2), its
  // second axis +y; one grip at the origin; top and middle at the collar's top; on a
  // floor only.
  UnitTable Table() const override;
};
