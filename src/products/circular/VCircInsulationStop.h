// The end mark of the insulation on a circular duct: a short piece from the major
// diameter (diameter1, joint 0) to the minor one (diameter2, joint 1). Joint 0 is male
// for joint type 0 and female for any other type; joint 1 is always male.
//
// Its record holds the reducing piece's fields; one more text follows them in records
// older than version 28, which is read and dropped.
#pragma once

#include "products/circular/MvCircReducingPiece.h"

class VCircInsulationStop : public MvCircReducingPiece {
  MV_DECLARE_CLASS(VCircInsulationStop)

  VCircInsulationStop();
  // Sets the measures and the joint type, makes and places the joints; no defaults.
  VCircInsulationStop(double diameter1, double diameter2, double length, JointType type);

  void InFields(MvFiler* filer) override;
};
