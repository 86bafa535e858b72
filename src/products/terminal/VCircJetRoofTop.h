// A circular jet roof hood: two cones, height/2 each, from diameter2 on the duct end out
// to diameter1 halfway up and back to diameter2 at the top (see MvCircRoofTerminal for
// the joint, the heights and the placement); its grip "Top" lies at the top.
//
// Named parameters: "diameter1", "diameter2" and "height". Record: MvCircRoofTerminal's,
// its height.
#pragma once

#include "products/terminal/MvCircRoofTerminal.h"

class VCircJetRoofTop : public MvCircRoofTerminal {
  MV_DECLARE_CLASS(VCircJetRoofTop)

  // Empty sizes and a male joint.
  VCircJetRoofTop();
  // Stores the sizes and the joint type, makes the joint and places it.
  VCircJetRoofTop(double diameter1, double diameter2, double height, CircJointType jointType);

  // The two cones, up from the origin.
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  double height = 0.0;  // of the whole hood

 protected:
  HeightList Heights() override;
  double Top() const override { return height; }
};
