/*
 * Defines the class record of VRectOpening, a child of MvRectJoint.
 */
#include "joint/VRectOpening.h"

MV_DEFINE_CLASS(VRectOpening, "VRectOpening", "MvRectJoint")
