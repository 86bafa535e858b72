/*
 * Defines the class record of VFlatOvalEnd, a child of MvFlatOvalJoint.
 */
#include "joint/VFlatOvalEnd.h"

MV_DEFINE_CLASS(VFlatOvalEnd, "VFlatOvalEnd", "MvFlatOvalJoint")
