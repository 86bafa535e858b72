/*
 * Defines the class record of VCircCurvedOpening, a child of MvCircJoint.
 */
#include "joint/VCircCurvedOpening.h"

MV_DEFINE_CLASS(VCircCurvedOpening, "VCircCurvedOpening", "MvCircJoint")
