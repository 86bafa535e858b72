/*
 * Defines the class record of VCircEnd, a child of MvCircJoint.
 */
#include "joint/VCircEnd.h"

MV_DEFINE_CLASS(VCircEnd, "VCircEnd", "MvCircJoint")
