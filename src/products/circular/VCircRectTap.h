// A rectangular tap on the side of a circular duct: a rectangular outlet of height by
// width whose flanged joint 1 lies length beyond the duct surface, at (0, length +
// diameter/2, 0) facing +y, in the product range "Rect" (see MvCircSideOutlet). The joint
// size map names the outlet's "height" and "width" but answers false, so joiners do not
// size the tap from it.
#pragma once

#include <string>

#include "products/circular/MvCircSideOutlet.h"

class VCircRectTap : public MvCircSideOutlet {
  MV_DECLARE_CLASS(VCircRectTap)

  VCircRectTap();
  // Sets the measures and places the joints; no defaults are applied.
  VCircRectTap(double diameter, double length, double width, double height);

  // In the US the family's sizes (every other tap is valid there); elsewhere an outlet
  // no higher than the duct's diameter.
  bool GeometryOK() override;
  // The class's code-pattern name, in "DK" and "SE" with the outlet flange's text;
  // else the code, width, height, diameter and length, always after "-".
  std::string GetDimensionName() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  // Takes the diameter of the duct at joint 0 (a circular straight's "diameter", a
  // flat-oval straight's "height") when the outlet fits on it; the joints stay.
  void UpdateDimensionForConnectingProducts() override;

 protected:
  void Initialize() override;
  void PlaceOutletJoints() override;
};
