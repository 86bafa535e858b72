/*
 * Defines the class record of VCircFlexFemale, a child of MvCircJoint.
 */
#include "joint/VCircFlexFemale.h"

MV_DEFINE_CLASS(VCircFlexFemale, "VCircFlexFemale", "MvCircJoint")
