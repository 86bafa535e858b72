// A circular roof hood: on the duct end a stub of diameter2, height2 high, then the body
// of diameter1, height1 high, then a conical cap back to diameter2 up to height3, the
// hood's whole height (see MvCircRoofTerminal for the joint, the grip at the stub's top,
// the heights and the placement). A cap of no height is left out of the body.
//
// Named parameters: "diameter1", "diameter2", "height1", "height2" and "height3".
// Record: MvCircRoofTerminal's, its heights height1, height2, height3.
#pragma once

#include "products/terminal/MvCircRoofTerminal.h"

class VCircRoofTop : public MvCircRoofTerminal {
  MV_DECLARE_CLASS(VCircRoofTop)

  // Empty sizes and a male joint.
  VCircRoofTop();
  // Stores the sizes and the joint type, makes the joint and places it.
  VCircRoofTop(double diameter1, double diameter2, double height1, double height2, double height3,
               CircJointType jointType);

  // The stub, the body, then the cap, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  double height1 = 0.0;  // of the body
  double height2 = 0.0;  // of the stub
  double height3 = 0.0;  // of the whole hood

 protected:
  HeightList Heights() override;
  double Top() const override { return height2; }
};
