// What the two flat-oval connectors share, as a C++ base of both (not a registered
// class): the section and length of an end piece, a thickness (published and filed
// after the length; it plays no part in the joints or the name), and two ends of the
// class's kind half the length from the middle, joint 0 facing -x and joint 1 +x.
#pragma once

#include <vector>

#include "products/flatoval/VFlatOvalEndPiece.h"

class VFlatOvalCoupling : public VFlatOvalEndPiece {
 public:
  // Both ends ("height", "width").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJoints() override;

  double thickness = 0.0;  // mm

 protected:
  VFlatOvalCoupling() = default;

  std::vector<MvFlatOvalField> Fields() override;
  // The value constructors' work once the joints are made: the measures as given, then
  // the joints placed.
  void SetMeasures(double height, double width, double pieceLength, double pieceThickness);
  // The lining allowance cleared, the thickness the proportions' connector thickness
  // and the length the one given.
  void SetCouplingDefaults(double defaultLength);
};
