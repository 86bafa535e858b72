/*
 * Defines the class record of VJokerJoint, directly below MvJoint with no shape class between.
 */
#include "joint/VJokerJoint.h"

MV_DEFINE_CLASS(VJokerJoint, "VJokerJoint", "MvJoint")
