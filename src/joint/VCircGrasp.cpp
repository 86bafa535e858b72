/*
 * Defines the class record of VCircGrasp, a child of MvCircJoint.
 */
#include "joint/VCircGrasp.h"

MV_DEFINE_CLASS(VCircGrasp, "VCircGrasp", "MvCircJoint")
