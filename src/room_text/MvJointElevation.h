// The height of a joint's cross-section in the drawing, as texts and listings give it.
#pragma once

class MvJoint;
class MvSituation;

// Under the joint's world situation: type 0 the z of its origin, 1 the highest and 2 the
// lowest z of its cross-section (a circle of its diameter; a rectangle or flat oval of
// its width across local y and height across local z). 0 for another type, another kind
// of joint or no joint.
double GetJointElevation(MvJoint* joint, const MvSituation& situation, int type);
