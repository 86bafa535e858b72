/*
 * Defines the class record of VFlatOvalGrasp, a child of MvFlatOvalJoint.
 */
#include "joint/VFlatOvalGrasp.h"

MV_DEFINE_CLASS(VFlatOvalGrasp, "VFlatOvalGrasp", "MvFlatOvalJoint")
