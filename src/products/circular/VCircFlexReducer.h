// A multi-segment flexible circular duct whose length is a maximum: whenever its points
// are given it cuts the polyline back to that length.
#pragma once

#include "products/circular/VCircFlex2.h"

class VCircFlexReducer : public VCircFlex2 {
  MV_DECLARE_CLASS(VCircFlexReducer)

  VCircFlexReducer() = default;
  // Builds the multi-segment duct of that inlet diameter and places its joints once more.
  explicit VCircFlexReducer(double diameter1) : VCircFlex2(diameter1) { UpdateJointStructure(); }

  // Takes the points, then trims them.
  void AddPoints(const std::vector<AcGePoint3d>& given) override;
  using VCircFlex2::SetLength;
  // Cuts the polyline where it reaches length; a shorter one stays. It is never
  // lengthened, and the joints are not placed again.
  void SetLength();
};
