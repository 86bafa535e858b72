// The default lengths of circular bends, reducers and tees that the piping and sewer
// disciplines share. A C++ base only: each discipline keeps MvDisciplineBase as its
// registry parent. Diameters in mm.
#pragma once

#include "settings/MvDisciplineBase.h"

class MvDisciplineCircFittings : public MvDisciplineBase {
 public:
  // The bend length: angle (radians) times diameter.
  bool calcCircBendLength(double angle, double diameter, double& length) const override;
  // The reducer length for a reduction angle in degrees; an angle of 0 or below counts
  // as 45 degrees, so the length stays finite.
  bool calcCircReducer(double diameter1, double diameter2, double angleDegrees, double& length) const override;
  // The tee's branch length, branch offset and total length for a branch angle in
  // radians (pi/2 for a branch at right angles).
  bool calcCircTee(double mainDiameter, double branchDiameter, double branchAngle, double& branchLength,
                   double& branchOffset, double& totalLength) const override;
};
