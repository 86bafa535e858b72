/*
 * Defines the class record of VFlatOvalFemale, a child of MvFlatOvalJoint.
 */
#include "joint/VFlatOvalFemale.h"

MV_DEFINE_CLASS(VFlatOvalFemale, "VFlatOvalFemale", "MvFlatOvalJoint")
