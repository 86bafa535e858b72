// A grille on a plenum box fed through a spigot on the box's +y side, its axis length3
// in from the box's back end to the spigot's near edge (see MvBoxGrille for the box, the
// plate, the joint, the grips and the placements). Its heights are the box's on a wall
// and on the box's length across a ceiling or a floor.
//
// Named parameters: "length1", "length2", "length3", "length", "width1", "width2",
// "diameter", "height1" and "height2". Record: MvBoxGrille's, then length3 from version
// 21; an older record puts the spigot in the middle of the side, length3 =
// (length1 - diameter)/2.
#pragma once

#include "products/terminal/MvBoxGrille.h"

class VGrillCircBoxSide : public MvBoxGrille {
  MV_DECLARE_CLASS(VGrillCircBoxSide)

  // Empty sizes and a male joint.
  VGrillCircBoxSide();
  // Stores the sizes and the joint type, makes the joint and places it.
  VGrillCircBoxSide(double width1, double width2, double length1, double length2, double length, double length3,
                    double diameter, double height1, double height2, CircJointType jointType);

  // Throws MvDef::eRecordRefused when an item cannot be read.
  void InFields(MvFiler* filer) override;

  double length3 = 0.0;  // from the box's back end to the spigot's near edge, along x

 protected:
  FieldList Fields() override;
  // Out of the +y side, (length1/2 - length3 - diameter/2, width1/2 + length, height1/2)
  // facing +y, its second axis +x.
  Spigot SpigotOf() const override;
  Heights HeightsOf() const override;
};
