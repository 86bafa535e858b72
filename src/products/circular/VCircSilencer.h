// A straight circular silencer: a body of the outer diameter2 on a duct of diameter1,
// with a male end of diameter1 at each end. Its defaults, validity and dimension name
// are the product core's.
#pragma once

#include "products/circular/MvCircInLinePiece.h"

class VCircSilencer : public MvCircInLinePiece {
  MV_DECLARE_CLASS(VCircSilencer)

  VCircSilencer();
  // Sets the measures and places the joints; no defaults are applied.
  VCircSilencer(double diameter1, double diameter2, double length);

  double GetDiameter() const { return diameter1.GetWidth(); }
  double GetMajorDiameter() const { return diameter2.GetWidth(); }
};
