// A circular measure unit: a short in-line piece on a duct of diameter1 with the inner
// measuring diameter2, two female ends of diameter1, in the product range "Vexa". It can
// be inserted into a run, not stretched or broken.
//
// The registry enters it below "VCircStraight" although it holds none of the straight's
// fields: registry tests take it for a straight, while VCircStraight::Cast hands out no
// VCircStraight for it. A caller that wants a straight's diameter from it reads
// GetDimension() (diameter1); its named parameters have no "diameter".
//
// The measuring rules below are shared with VCircMeasureUnitDamper.
#pragma once

#include <string>

#include "products/circular/MvCircInLinePiece.h"

class VCircMeasureUnit : public MvCircInLinePiece {
  MV_DECLARE_CLASS(VCircMeasureUnit)

  VCircMeasureUnit();
  // Sets the measures and places the joints; no defaults are applied.
  VCircMeasureUnit(double diameter1, double diameter2, double length);

  bool GeometryOK() override;
  std::string GetDimensionName() override;

  // Called by Initialize once the two joints are made; the unit's own leaves them female.
  virtual void SetJointTypes() {}

 protected:
  void Initialize() override;
};

// A measuring diameter fits when it is set and not above the duct's, on a piece of some
// length.
bool MeasureUnitGeometryOK(double diameter1, double diameter2, double length);
// The class's code-pattern name, else the product code, diameter1, diameter2 and the
// length joined by the installation's separator, the numbers without decimals.
std::string MeasureUnitDimensionName(VProduct& product, double diameter1, double diameter2, double length);
