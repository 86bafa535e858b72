// The default lengths of circular bends, reducers and tees shared by the piping and
// sewer disciplines. Diameters in mm.
#pragma once

namespace MvCircFittingRules {

// The bend length: angle (radians) times diameter.
double BendLength(double angle, double diameter);
// The reducer length for a reduction angle in degrees; an angle of 0 or below counts
// as 45 degrees, so the length stays finite.
double ReducerLength(double diameter1, double diameter2, double angleDegrees);
// The tee's branch length, branch offset and total length for a branch angle in
// radians (pi/2 for a branch at right angles).
void Tee(double mainDiameter, double branchDiameter, double branchAngle, double& branchLength, double& branchOffset,
         double& totalLength);

}  // namespace MvCircFittingRules
