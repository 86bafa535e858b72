// The heights and sizes of a joint's cross-section in the drawing, as texts and listings
// give them.
#pragma once

class MvJoint;
class MvRectJoint;
class MvSituation;

// Under the joint's world situation: type 0 the z of its origin, 1 the highest and 2 the
// lowest z of its cross-section (a circle of its diameter; a rectangle or flat oval of
// its width across local y and height across local z). 0 for another type, another kind
// of joint or no joint.
double GetJointElevation(MvJoint* joint, const MvSituation& situation, int type);

// The sizes of a rectangular joint (in world coordinates) as seen standing in the
// drawing: its height is vertical and its width horizontal, exchanged when its second
// axis (along which the width runs) lies within 45 degrees of the world Z axis, upward
// or downward; exactly 45 degrees keeps them.
void GetOrientedRectSize(MvRectJoint* joint, double& vertical, double& horizontal);
