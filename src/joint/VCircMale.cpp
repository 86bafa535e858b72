/*
 * Defines the class record of VCircMale, a child of MvCircJoint.
 */
#include "joint/VCircMale.h"

MV_DEFINE_CLASS(VCircMale, "VCircMale", "MvCircJoint")
