// A box-shaped low-impulse unit on a rectangular duct, on a wall by default: a main box
// length1 along x, width1 along y and height2 high, centred on the origin; against its
// -x end a side box length2 by width2, height3 high, centred on the main box's half
// height; and on the main box a collar height1 high whose +x side lies distance in from
// the main box's +x end, ending in the flanged joint, facing up (see MvLowImpulsUnit for
// the joint, the heights and the record). The connection's width ("minor") runs along
// x, its height ("major") along y.
//
// Named parameters: "major", "minor", "distance", "length1", "length2", "width1",
// "width2", "height1", "height2" and "height3". Record after the terminal part:
// connection (a rectangular-dimension item), distance, length1, length2, width1, width2,
// height1, height2, height3 (doubles).
#pragma once

#include "filing/MvRectDim.h"
#include "products/terminal/MvLowImpulsUnit.h"

class VLowImpulsBoxRect : public MvLowImpulsUnit {
  MV_DECLARE_CLASS(VLowImpulsBoxRect)

  // Empty sizes and a flanged joint.
  VLowImpulsBoxRect();
  // Stores the sizes, makes the joint and places it.
  VLowImpulsBoxRect(double major, double minor, double distance, double width1, double width2, double height1,
                    double height2, double height3, double length1, double length2);

  // Where the side box meets the main box on the base plane, (-length1/2, 0, 0), in the
  // world.
  AcGePoint3d GetCenter() override;
  // The main box, the side box, then the collar from the main box's top.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  MvRectDim connection;   // of the collar and the joint: "major" its height, "minor" its width
  double distance = 0.0;  // from the main box's +x end in to the collar's +x side
  double length1 = 0.0;   // of the main box along x
  double length2 = 0.0;   // of the side box along x
  double width1 = 0.0;    // of the main box along y
  double width2 = 0.0;    // of the side box along y
  double height1 = 0.0;   // of the collar above the main box
  double height2 = 0.0;   // of the main box
  double height3 = 0.0;   // of the side box

 protected:
  FieldList Fields() override;
  // The joint on top of the collar, (length1/2 - distance - minor/2, 0, height1 +
  // height2); one grip where the boxes meet on the base plane; top and middle at the
  // collar's top; on a wall by default, on a floor or under a ceiling too.
  UnitTable Table() const override;
};
