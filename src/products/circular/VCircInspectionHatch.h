// An inspection hatch on the side of a circular duct: a rectangular opening of height
// by width standing out length from the duct surface, in the product range "Vexa", with
// only the grasp by which it grips the duct (see MvCircSideOutlet).
#pragma once

#include <string>

#include "products/circular/MvCircSideOutlet.h"

class VCircInspectionHatch : public MvCircSideOutlet {
  MV_DECLARE_CLASS(VCircInspectionHatch)

  VCircInspectionHatch();
  // Sets the measures and places the joint; no defaults are applied.
  VCircInspectionHatch(double diameter, double length, double width, double height);

  // Outside the US family every hatch is valid; in it, only the family's sizes.
  bool GeometryOK() override { return HasUsOutletSize(); }
  // The class's code-pattern name; else, for the Danish hatch family in "DK", the code
  // and the diameter; else the code, width, height, diameter and length. Always "-".
  std::string GetDimensionName() override;

 protected:
  void Initialize() override;
};
