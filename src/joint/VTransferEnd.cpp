/*
 * Defines the class record of VTransferEnd, a child of MvCircJoint and parent of the other
 * transfer kinds.
 */
#include "joint/VTransferEnd.h"

MV_DEFINE_CLASS(VTransferEnd, "VTransferEnd", "MvCircJoint")
