/*
 * Defines the class record of VFlatOvalMale, a child of MvFlatOvalJoint.
 */
#include "joint/VFlatOvalMale.h"

MV_DEFINE_CLASS(VFlatOvalMale, "VFlatOvalMale", "MvFlatOvalJoint")
