/*
 * Defines the class record of VCircOpening, a child of MvCircJoint.
 */
#include "joint/VCircOpening.h"

MV_DEFINE_CLASS(VCircOpening, "VCircOpening", "MvCircJoint")
