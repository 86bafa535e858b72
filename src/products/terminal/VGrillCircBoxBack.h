// A grille on a plenum box fed through a spigot in the middle of the box's back wall,
// facing +x (see MvBoxGrille for the box, the plate, the joint, the grips and the
// placements). Under a ceiling or on a floor its top reaches the spigot's end; its
// bottom is 0 in every placement.
//
// Named parameters: "length1", "length2", "length", "width1", "width2", "diameter",
// "height1" and "height2". Record: MvBoxGrille's.
#pragma once

#include "products/terminal/MvBoxGrille.h"

class VGrillCircBoxBack : public MvBoxGrille {
  MV_DECLARE_CLASS(VGrillCircBoxBack)

  // Empty sizes and a male joint.
  VGrillCircBoxBack();
  // Stores the sizes and the joint type, makes the joint and places it.
  VGrillCircBoxBack(double width1, double width2, double length1, double length2, double length, double diameter,
                    double height1, double height2, CircJointType jointType);

  // Under a ceiling and on a floor, an offset along the box for each location: half the
  // box, with the plate or the spigot added where the location lies on them; 0 in every
  // other placement and for any other location.
  double GetSituationOffset(HeightLocation location, PlacementType placement) override;

 protected:
  // Out of the back, (length1/2 + length, 0, height1/2) facing +x, its second axis +y.
  Spigot SpigotOf() const override;
  Heights HeightsOf() const override;
};
