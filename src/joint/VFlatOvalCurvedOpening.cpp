/*
 * Defines the class record of VFlatOvalCurvedOpening, a child of MvFlatOvalJoint.
 */
#include "joint/VFlatOvalCurvedOpening.h"

MV_DEFINE_CLASS(VFlatOvalCurvedOpening, "VFlatOvalCurvedOpening", "MvFlatOvalJoint")
