/*
 * Defines the class record of VCircFemale, a child of MvCircJoint.
 */
#include "joint/VCircFemale.h"

MV_DEFINE_CLASS(VCircFemale, "VCircFemale", "MvCircJoint")
