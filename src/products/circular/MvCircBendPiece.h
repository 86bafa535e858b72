// The frame the circular bends share. A bend of angle a (radians) lies in the local x-y
// plane with its arc centre at the origin: joint 1 lies on the x axis at the radius and
// faces -y, joint 0 lies turned by a about +z and faces u = (-sin a, cos a, 0); the y
// axis of both joints points toward the arc centre.
#pragma once

#include "acge/AcGePoint3d.h"
#include "joint/MvJointPList.h"

class MvCircDim;

// The centre-line radius of a bend whose leg from the corner to a joint is leg: leg /
// tan(a/2); 0 for an angle of 0 or less, which has no corner.
double CircBendRadius(double leg, double angle);

// Places joints 0 and 1 (those the list holds) of a bend of that radius, joint 0 pushed
// out along its direction by extension (a longer leg at joint 0). Other joints are
// left as they are.
void PlaceCircBendJoints(MvJointPList& joints, const MvCircDim& section, double angle, double radius,
                         double extension);

// The middle of the centre-line arc: radius (cos a/2, sin a/2, 0), local.
AcGePoint3d CircBendArcMiddle(double radius, double angle);

// Whether the angle lies strictly within 0.1 of a right angle.
bool IsCircBendPerpendicular(double angle);
