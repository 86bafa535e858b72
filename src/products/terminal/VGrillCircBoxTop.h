// A grille on a plenum box fed through a spigot in the middle of the box's top, facing
// +z (see MvBoxGrille for the box, the plate, the joint, the grips and the placements).
// On a wall its top and middle lie at the spigot's end; under a ceiling and on a floor
// its heights are taken on the box's length.
//
// Named parameters: "length1", "length2", "length", "width1", "width2", "diameter",
// "height1" and "height2". Record: MvBoxGrille's.
#pragma once

#include "products/terminal/MvBoxGrille.h"

class VGrillCircBoxTop : public MvBoxGrille {
  MV_DECLARE_CLASS(VGrillCircBoxTop)

  // Empty sizes and a male joint.
  VGrillCircBoxTop();
  // Stores the sizes and the joint type, makes the joint and places it.
  VGrillCircBoxTop(double width1, double width2, double length1, double length2, double length, double diameter,
                   double height1, double height2, CircJointType jointType);

 protected:
  // Out of the top, (0, 0, height1 + length) facing +z, its second axis +x.
  Spigot SpigotOf() const override;
  Heights HeightsOf() const override;
};
