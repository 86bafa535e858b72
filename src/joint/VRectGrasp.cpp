/*
 * Defines the class record of VRectGrasp, a child of MvRectJoint.
 */
#include "joint/VRectGrasp.h"

MV_DEFINE_CLASS(VRectGrasp, "VRectGrasp", "MvRectJoint")
