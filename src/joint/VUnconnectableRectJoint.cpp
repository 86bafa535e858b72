/*
 * Defines the class record of VUnconnectableRectJoint, a child of MvRectJoint.
 */
#include "joint/VUnconnectableRectJoint.h"

MV_DEFINE_CLASS(VUnconnectableRectJoint, "VUnconnectableRectJoint", "MvRectJoint")
