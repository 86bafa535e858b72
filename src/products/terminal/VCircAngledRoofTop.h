// An angled circular roof hood: on the duct end a stub of diameter2, height2 high, then
// the body of diameter1, height1 high, its top cut at 45 degrees (see
// MvCircRoofTerminal for the joint, the grip at the stub's top, the heights and the
// placement).
//
// Named parameters: "diameter1", "diameter2", "height1" and "height2". Record:
// MvCircRoofTerminal's, its heights height1, height2.
#pragma once

#include "products/terminal/MvCircRoofTerminal.h"

class VCircAngledRoofTop : public MvCircRoofTerminal {
  MV_DECLARE_CLASS(VCircAngledRoofTop)

  // Empty sizes and a male joint.
  VCircAngledRoofTop();
  // Stores the sizes and the joint type, makes the joint and places it.
  VCircAngledRoofTop(double diameter1, double diameter2, double height1, double height2, CircJointType jointType);

  // The stub, then the cut body, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  double height1 = 0.0;  // of the body, on its long side
  double height2 = 0.0;  // of the stub

 protected:
  HeightList Heights() override;
  double Top() const override { return height2; }
};
