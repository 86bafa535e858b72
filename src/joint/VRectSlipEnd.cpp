/*
 * Defines the class record of VRectSlipEnd, a child of MvRectJoint.
 */
#include "joint/VRectSlipEnd.h"

MV_DEFINE_CLASS(VRectSlipEnd, "VRectSlipEnd", "MvRectJoint")
